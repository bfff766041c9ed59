#version 330
// Lit, textured 3D objects. The silhouette pass draws the same mesh enlarged about its origin in one colour.
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 normal;
layout(location = 4) in vec2 texCoord;

uniform mat4 modelWorldMat;
uniform mat4 viewMat;
uniform mat4 projMat;
uniform int silhouetteShader;
uniform float SilhouetteSize;

out vec3 worldPos;
out vec3 worldNormal;
out vec2 uv;

void main()
{
    vec4 p = position;
    if (silhouetteShader == 1)
        p = vec4(position.xyz * SilhouetteSize, 1.0);
    vec4 wp = modelWorldMat * p;
    worldPos = wp.xyz;
    // The inverse transpose keeps normals perpendicular under non-uniform scale.
    worldNormal = transpose(inverse(mat3(modelWorldMat))) * normal.xyz;
    uv = texCoord;
    gl_Position = projMat * viewMat * wp;
}
