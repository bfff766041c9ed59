#version 330
// Particle drawing, last stage: the particle texture tinted by the particle's colour and faded by its age. The
// blend function (glow or alpha-weighted) is the manager's.
in vec2 uv;
in vec4 tint;

uniform sampler2D particleTexture;

out vec4 fragColor;

void main()
{
    vec4 t = texture(particleTexture, uv);
    fragColor = vec4(t.rgb * tint.rgb * tint.a, t.a * tint.a);
}
