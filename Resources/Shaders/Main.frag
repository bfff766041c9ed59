#version 330
// Phong lighting from the level's point, spot and directional lights over a global ambient.
#define MAX_POINT_LIGHTS 16
#define MAX_SPOT_LIGHTS 16

struct PointLight
{
    vec3 lightPos;
    float specularShininess;
    vec3 specular;
    vec3 diffuse;
    vec3 lightColor;
    int lightType;
};

struct Attenuation
{
    float constant;
    float linear;
    float exp;
};

struct SpotLight
{
    vec3 lightPos;
    vec3 lightColor;
    int lightType;
    float ambientIntensity;
    float diffuseIntensity;
    float specularIntensity;
    vec3 spotDirection;
    float cutOff;
    Attenuation Atten;
};

struct DirectionalLight
{
    vec3 lightColor;
    int lightType;
    vec3 lightDirection;
    float ambientIntensity;
    float diffuseIntensity;
    float specularIntensity;
};

in vec3 worldPos;
in vec3 worldNormal;
in vec2 uv;

uniform sampler2D texColor;
uniform float alphaBlendingVal;
uniform int silhouetteShader;
uniform vec3 SilhouetteCol;

uniform vec3 camPos;
uniform vec3 ambient;
uniform int numPointLights;
uniform int numSpotLights;
uniform PointLight pointLight[MAX_POINT_LIGHTS];
uniform SpotLight spotLight[MAX_SPOT_LIGHTS];
uniform DirectionalLight directionalLight;

out vec4 fragColor;

float SpecularTerm(vec3 n, vec3 toLight, vec3 toEye, float shininess)
{
    if (dot(n, toLight) <= 0.0)
        return 0.0;
    vec3 r = reflect(-toLight, n);
    return pow(max(dot(r, toEye), 0.0), max(shininess, 1.0));
}

void main()
{
    if (silhouetteShader == 1)
    {
        fragColor = vec4(SilhouetteCol, alphaBlendingVal);
        return;
    }

    vec4 base = texture(texColor, uv);
    float nl = length(worldNormal);
    vec3 n = nl > 0.0 ? worldNormal / nl : vec3(0.0, 1.0, 0.0);
    vec3 toEye = camPos - worldPos;
    toEye = length(toEye) > 0.0 ? normalize(toEye) : n;

    vec3 light = ambient;
    vec3 highlight = vec3(0.0);

    int points = min(numPointLights, MAX_POINT_LIGHTS);
    for (int i = 0; i < points; ++i)
    {
        if (pointLight[i].lightType != 0)
            continue;
        vec3 d = pointLight[i].lightPos - worldPos;
        float dist = length(d);
        vec3 l = dist > 0.0 ? d / dist : n;
        float falloff = 1.0 / (1.0 + 0.045 * dist + 0.0075 * dist * dist);
        light += pointLight[i].diffuse * pointLight[i].lightColor * max(dot(n, l), 0.0) * falloff;
        highlight += pointLight[i].specular * pointLight[i].lightColor *
                     SpecularTerm(n, l, toEye, pointLight[i].specularShininess) * falloff;
    }

    int spots = min(numSpotLights, MAX_SPOT_LIGHTS);
    for (int i = 0; i < spots; ++i)
    {
        if (spotLight[i].lightType != 1)
            continue;
        vec3 d = spotLight[i].lightPos - worldPos;
        float dist = length(d);
        vec3 l = dist > 0.0 ? d / dist : n;
        vec3 axis = length(spotLight[i].spotDirection) > 0.0 ? normalize(spotLight[i].spotDirection) : -l;
        float along = dot(-l, axis);
        if (along <= spotLight[i].cutOff)
            continue;
        // Soft edge over the outer tenth of the cone.
        float edge = clamp((along - spotLight[i].cutOff) / max((1.0 - spotLight[i].cutOff) * 0.1, 1e-4), 0.0, 1.0);
        float atten = spotLight[i].Atten.constant + spotLight[i].Atten.linear * dist +
                      spotLight[i].Atten.exp * dist * dist;
        float scale = edge / max(atten, 1e-4);
        light += spotLight[i].lightColor * scale *
                 (spotLight[i].ambientIntensity + spotLight[i].diffuseIntensity * max(dot(n, l), 0.0));
        highlight += spotLight[i].lightColor * scale * spotLight[i].specularIntensity * SpecularTerm(n, l, toEye, 32.0);
    }

    if (directionalLight.lightType == 2)
    {
        vec3 dir = directionalLight.lightDirection;
        vec3 l = length(dir) > 0.0 ? normalize(-dir) : n;
        light += directionalLight.lightColor *
                 (directionalLight.ambientIntensity + directionalLight.diffuseIntensity * max(dot(n, l), 0.0));
        highlight += directionalLight.lightColor * directionalLight.specularIntensity * SpecularTerm(n, l, toEye, 32.0);
    }

    fragColor = vec4(base.rgb * light + highlight, base.a * alphaBlendingVal);
}
