// The blend, depth and culling state that the 2D and particle passes change, saved when the guard is made and put
// back when it goes, so whatever draws next (text, the HUD, 3D) finds the state it had before.
#pragma once

#include "platform/GLApi.h"

namespace ZENDAR
{
class GLStateGuard
{
public:
    GLStateGuard()
    {
        m_Blend = glIsEnabled(GL_BLEND);
        m_DepthTest = glIsEnabled(GL_DEPTH_TEST);
        m_CullFace = glIsEnabled(GL_CULL_FACE);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &m_DepthMask);
        glGetIntegerv(GL_DEPTH_FUNC, &m_DepthFunc);
        glGetIntegerv(GL_BLEND_SRC_RGB, &m_SrcRGB);
        glGetIntegerv(GL_BLEND_DST_RGB, &m_DstRGB);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_SrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &m_DstAlpha);
    }
    ~GLStateGuard()
    {
        Set(GL_BLEND, m_Blend);
        Set(GL_DEPTH_TEST, m_DepthTest);
        Set(GL_CULL_FACE, m_CullFace);
        glDepthMask(m_DepthMask);
        glDepthFunc(static_cast<GLenum>(m_DepthFunc));
        glBlendFuncSeparate(static_cast<GLenum>(m_SrcRGB), static_cast<GLenum>(m_DstRGB),
                            static_cast<GLenum>(m_SrcAlpha), static_cast<GLenum>(m_DstAlpha));
    }
    GLStateGuard(const GLStateGuard&) = delete;
    GLStateGuard& operator=(const GLStateGuard&) = delete;

private:
    static void Set(GLenum capability, GLboolean on)
    {
        if (on)
            glEnable(capability);
        else
            glDisable(capability);
    }

    GLboolean m_Blend = GL_FALSE;
    GLboolean m_DepthTest = GL_FALSE;
    GLboolean m_CullFace = GL_FALSE;
    GLboolean m_DepthMask = GL_TRUE;
    GLint m_DepthFunc = GL_LESS;
    GLint m_SrcRGB = GL_ONE, m_DstRGB = GL_ZERO, m_SrcAlpha = GL_ONE, m_DstAlpha = GL_ZERO;
};
} // namespace ZENDAR
