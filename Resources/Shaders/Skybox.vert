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
    // At the far plane (depth 1, as cleared), so the sky can be drawn after the opaque scene where it shows; the
    // position on screen is the cube's own.
    gl_Position = (projMat * viewMat * modelMat * vec4(position.xyz, 1.0)).xyww;
}
