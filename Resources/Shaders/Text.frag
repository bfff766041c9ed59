#version 330
in vec2 uv;

uniform sampler2D fontTexture;

out vec4 fragColor;

void main()
{
    fragColor = texture(fontTexture, uv);
}
