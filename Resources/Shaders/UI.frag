#version 330
in vec2 uv;

uniform sampler2D gSampler;
uniform float alphaBlendingVal;

out vec4 fragColor;

void main()
{
    vec4 c = texture(gSampler, uv);
    fragColor = vec4(c.rgb, c.a * alphaBlendingVal);
}
