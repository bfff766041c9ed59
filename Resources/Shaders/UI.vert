#version 330
// 2D images: a unit quad placed in window pixels under the orthographic projection.
layout(location = 0) in vec4 position;
layout(location = 4) in vec2 texCoord;

uniform mat4 modelWorldMat;
uniform mat4 projMat;

out vec2 uv;

void main()
{
    uv = texCoord;
    gl_Position = projMat * modelWorldMat * vec4(position.xyz, 1.0);
}
