#include "assets/RenderContext.h"

RenderSeams SystemRenderSeams() {
  RenderSeams seams;
  seams.maxTextureSize = [] {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
  };
  seams.debugTrace = [](const char* text) { OutputDebugStringA(text); };
  return seams;
}

RenderContext::RenderContext(HMODULE resourceModule) : cache_(resourceModule), seams_(SystemRenderSeams()) {}
