#version 330
// Phong lighting from the level's point, spot and directional lights over a global ambient.
//
// The shader manager builds this program again whenever the counts of the level's lights change, with POINT_LIGHTS
// and SPOT_LIGHTS defined to them: the loops then have a fixed length, which the compiler unrolls, and every light's
// uniforms are read at a fixed place. The software renderer runs a loop over a count it reads per pixel at least
// once more than the count and gathers each light's uniforms pixel by pixel, which costs more than the lighting.
// Without the counts (as built at start-up) the loops run over the counts the uniforms give. When every point light
// shares a shininess that is a power of two, POINT_SHININESS_SQUARINGS says which, and their highlights square.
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
// Unless RIMS_APART says that the rims have a program of their own: the renderer runs this branch for every pixel
// all the same.
#ifndef RIMS_APART
uniform int silhouetteShader;
uniform vec3 SilhouetteCol;
#endif

uniform vec3 camPos;
#ifdef FIXED_LIGHTS
// While a level plays its lights stay as they are, and the light manager has the program built with them as
// constants: the software renderer loads every uniform a shader reads for each block of pixels, which cost more
// than the lighting itself. FIXED_LIGHTS declares ambient, the two counts and the light tables, under the names of
// the uniforms they stand for (tables of at least one entry, a light of type -1 filling an empty one).
FIXED_LIGHTS
#else
uniform vec3 ambient;
uniform int numPointLights;
uniform int numSpotLights;
uniform PointLight pointLight[MAX_POINT_LIGHTS];
uniform SpotLight spotLight[MAX_SPOT_LIGHTS];
uniform DirectionalLight directionalLight;
#endif

out vec4 fragColor;

// The cosine between the light reflected about n and the eye, where the surface faces the light (0 elsewhere),
// from the cosines n.l, n.e and l.e: reflect(-l, n).e = 2 (n.l)(n.e) - l.e, which spares each light the reflected
// vector.
float ReflectionCosine(float nl, float ne, float le)
{
    float c = max(2.0 * nl * ne - le, 0.0);
    return nl > 0.0 ? c : 0.0;
}

// x to the power 2^k by k squarings: exact, where the renderer's pow goes through a logarithm and an exponential
// at several times the cost.
float RaisedBySquarings(float x, int k)
{
    for (int i = 0; i < k; ++i)
        x *= x;
    return x;
}

// A shininess of at least 1 raises the cosine; the shader manager defines POINT_SHININESS_SQUARINGS when every
// point light's shininess is the same power of two (at most 1 counting as 1), and the point lights then square.
float PointHighlight(float cosine, float shininess)
{
#ifdef POINT_SHININESS_SQUARINGS
    return RaisedBySquarings(cosine, POINT_SHININESS_SQUARINGS);
#else
    return pow(cosine, max(shininess, 1.0));
#endif
}

// The spot lights and the sun shine at 32, five squarings.
float FixedHighlight(float cosine)
{
    return RaisedBySquarings(cosine, 5);
}

// A light that is not of its array's kind, or beyond the count, adds nothing; chosen rather than branched around,
// since every pixel of a block takes the same way. Scalars are multiplied together before they scale a colour.
void AddPointLight(int i, vec3 n, vec3 toEye, float ne, inout vec3 light, inout vec3 highlight)
{
    vec3 d = pointLight[i].lightPos - worldPos;
    float dd = dot(d, d);
    float dist = sqrt(dd);
    // The cosines with l = d / dist, without dividing d itself; at the light itself l is n.
    float inverse = 1.0 / dist;
    bool apart = dist > 0.0;
    float nl = apart ? dot(n, d) * inverse : dot(n, n);
    float le = apart ? dot(d, toEye) * inverse : ne;
    float falloff = 1.0 / (1.0 + 0.045 * dist + 0.0075 * dd);
    bool on = i < numPointLights && pointLight[i].lightType == 0;
    float scale = on ? falloff : 0.0;
    light += (pointLight[i].diffuse * pointLight[i].lightColor) * (max(nl, 0.0) * scale);
    highlight += (pointLight[i].specular * pointLight[i].lightColor) *
                 (PointHighlight(ReflectionCosine(nl, ne, le), pointLight[i].specularShininess) * scale);
}

void AddSpotLight(int i, vec3 n, vec3 toEye, float ne, inout vec3 light, inout vec3 highlight)
{
    vec3 d = spotLight[i].lightPos - worldPos;
    float dist = length(d);
    vec3 l = dist > 0.0 ? d / dist : n;
    vec3 axis = length(spotLight[i].spotDirection) > 0.0 ? normalize(spotLight[i].spotDirection) : -l;
    float along = dot(-l, axis);
    // Soft edge over the outer tenth of the cone.
    float edge = clamp((along - spotLight[i].cutOff) / max((1.0 - spotLight[i].cutOff) * 0.1, 1e-4), 0.0, 1.0);
    float atten = spotLight[i].Atten.constant + spotLight[i].Atten.linear * dist +
                  spotLight[i].Atten.exp * dist * dist;
    bool on = i < numSpotLights && spotLight[i].lightType == 1 && along > spotLight[i].cutOff;
    float scale = on ? edge / max(atten, 1e-4) : 0.0;
    float nl = dot(n, l);
    light += spotLight[i].lightColor *
             (scale * (spotLight[i].ambientIntensity + spotLight[i].diffuseIntensity * max(nl, 0.0)));
    highlight += spotLight[i].lightColor *
                 (scale * spotLight[i].specularIntensity * FixedHighlight(ReflectionCosine(nl, ne, dot(l, toEye))));
}

void main()
{
#ifndef RIMS_APART
    if (silhouetteShader == 1)
    {
        fragColor = vec4(SilhouetteCol, alphaBlendingVal);
        return;
    }
#endif

    vec4 base = texture(texColor, uv);
    float normalLength = length(worldNormal);
    vec3 n = normalLength > 0.0 ? worldNormal / normalLength : vec3(0.0, 1.0, 0.0);
    vec3 toEye = camPos - worldPos;
    toEye = length(toEye) > 0.0 ? normalize(toEye) : n;
    float ne = dot(n, toEye);

    // Every build reads both counts the light manager announces, even one built for none of a kind (a count is
    // never negative, so this keeps the ambient as it is).
    vec3 light = numPointLights >= 0 && numSpotLights >= 0 ? ambient : vec3(0.0);
    vec3 highlight = vec3(0.0);

#ifdef POINT_LIGHTS
    for (int i = 0; i < POINT_LIGHTS; ++i)
#else
    int points = min(numPointLights, MAX_POINT_LIGHTS);
    for (int i = 0; i < points; ++i)
#endif
        AddPointLight(i, n, toEye, ne, light, highlight);

#ifdef SPOT_LIGHTS
    for (int i = 0; i < SPOT_LIGHTS; ++i)
#else
    int spots = min(numSpotLights, MAX_SPOT_LIGHTS);
    for (int i = 0; i < spots; ++i)
#endif
        AddSpotLight(i, n, toEye, ne, light, highlight);

    if (directionalLight.lightType == 2)
    {
        vec3 dir = directionalLight.lightDirection;
        vec3 l = length(dir) > 0.0 ? normalize(-dir) : n;
        float nl = dot(n, l);
        light += directionalLight.lightColor *
                 (directionalLight.ambientIntensity + directionalLight.diffuseIntensity * max(nl, 0.0));
        highlight += directionalLight.lightColor *
                     (directionalLight.specularIntensity * FixedHighlight(ReflectionCosine(nl, ne, dot(l, toEye))));
    }

    fragColor = vec4(base.rgb * light + highlight, base.a * alphaBlendingVal);
}
