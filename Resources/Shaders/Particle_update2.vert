#version 330
// Particle update, first stage: hands the particle record to the geometry stage unchanged.
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inVelocity;
layout(location = 2) in vec3 inColor;
layout(location = 3) in float inLifeTime;
layout(location = 4) in float inSize;
layout(location = 5) in float inType; // stored as a 32-bit integer, read as a float

out vec3 Position0;
out vec3 Velocity0;
out vec3 Color0;
out float LifeTime0;
out float Size0;
out float Type0;

void main()
{
    Position0 = inPosition;
    Velocity0 = inVelocity;
    Color0 = inColor;
    LifeTime0 = inLifeTime;
    Size0 = inSize;
    Type0 = inType;
}
