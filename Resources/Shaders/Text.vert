#version 330
// Text and sprites: positions in window pixels from the bottom-left corner.
in vec2 vertex;
in vec2 vertexTexture;

uniform vec2 WindowSize;

out vec2 uv;

void main()
{
    uv = vertexTexture;
    vec2 ndc = vertex / max(WindowSize, vec2(1.0)) * 2.0 - 1.0;
    // In front of everything the depth test would otherwise compare it with.
    gl_Position = vec4(ndc, -1.0, 1.0);
}
