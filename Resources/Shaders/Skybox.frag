#version 330
in vec3 direction;

uniform samplerCube cubeMap;

out vec4 fragColor;

void main()
{
    fragColor = vec4(texture(cubeMap, direction).rgb, 1.0);
}
