#version 330
// The sky: the inside of a large cube, sampled by direction from its centre.
layout(location = 0) in vec4 position;

uniform mat4 modelMat;
uniform mat4 viewMat;
uniform mat4 projMat;

out vec3 direction;

void main()
{
    direction = position.xyz;
    gl_Position = projMat * viewMat * modelMat * vec4(position.xyz, 1.0);
}
