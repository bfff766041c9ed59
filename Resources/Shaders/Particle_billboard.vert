#version 330
// Particle drawing, first stage: the particle record on its way to the quad-making stage.
layout(location = 0) in vec3 inPosition;
layout(location = 2) in vec3 inColor;
layout(location = 3) in float inLifeTime;
layout(location = 4) in float inSize;
layout(location = 5) in float inType;

out vec3 vColor;
out float vLifeTime;
out float vSize;
out float vType;

void main()
{
    gl_Position = vec4(inPosition, 1.0);
    vColor = inColor;
    vLifeTime = inLifeTime;
    vSize = inSize;
    vType = inType;
}
