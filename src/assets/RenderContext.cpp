/*
 * Builds a context whose queries go to the real OpenGL and the platform trace until SetSeams
 * replaces them.
 */
#include "assets/RenderContext.h"

#include "assets/DebugTrace.h"

RenderSeams SystemRenderSeams() {
  RenderSeams seams;
  seams.maxTextureSize = [] {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
  };
  seams.debugTrace = WriteDebugTrace;
  return seams;
}

RenderContext::RenderContext(const AssetSource& source) : cache_(source), seams_(SystemRenderSeams()) {}
