/*
 * Counts OpenGL calls by swapping entries of the program's import table for forwarders that add to
 * a counter and then call the real function. The constructor publishes the object in g_counter and
 * redirects the slots; the destructor puts the old targets back. Only calls made through this
 * module's import table are seen. Counters must not overlap: a second one would save a forwarder
 * as the original, which would then call itself without end.
 */
#include "win/assets/GLCallCounter.h"

#include <windows.h>
#include <GL/gl.h>

#include <cstdint>
#include <cstring>

namespace {

// The one live counter; the forwarders reach it from inside OpenGL calls,
// which carry no user pointer.
GLCallCounter* g_counter = nullptr;

using DrawElementsFn = void(WINAPI*)(GLenum, GLsizei, GLenum, const void*);
using TexImageFn = void(WINAPI*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
using BeginFn = void(WINAPI*)(GLenum);
using DrawArraysFn = void(WINAPI*)(GLenum, GLint, GLsizei);

DrawElementsFn g_drawElements = nullptr;
TexImageFn g_texImage = nullptr;
BeginFn g_begin = nullptr;
DrawArraysFn g_drawArrays = nullptr;

void WINAPI CountDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  ++g_counter->drawElements;
  g_drawElements(mode, count, type, indices);
}

void WINAPI CountTexImage(GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h, GLint border, GLenum format,
                          GLenum type, const void* pixels) {
  ++g_counter->texImage;
  g_texImage(target, level, internal, w, h, border, format, type, pixels);
}

void WINAPI CountBegin(GLenum mode) {
  // Counts batches, not vertices, and shares its total with glDrawArrays: two glBegin calls and
  // one glDrawArrays give 3.
  ++g_counter->immediate;
  g_begin(mode);
}

void WINAPI CountDrawArrays(GLenum mode, GLint first, GLsizei count) {
  ++g_counter->immediate;
  g_drawArrays(mode, first, count);
}

// The import-table slot of opengl32's function `name` in this program, or
// null.
void** FindImportSlot(const char* name) {
  auto* base = reinterpret_cast<std::uint8_t*>(GetModuleHandleA(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.VirtualAddress == 0) {
    return nullptr;
  }
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress); entry->Name;
       ++entry) {
    if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), "opengl32.dll") != 0) {
      continue;
    }
    // The two arrays run in parallel: the first keeps the imported names, while the loader has
    // filled the second with function addresses. The name is matched in one and the slot returned
    // from the other.
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
        continue;
      }
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0) {
        return reinterpret_cast<void**>(&slots->u1.Function);
      }
    }
  }
  return nullptr;
}

// Swaps the slot's target for replacement and returns the old one.
void* Redirect(void** slot, void* replacement) {
  DWORD old = 0;
  // The import table may be read-only, so the page is made writable just for the swap.
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
  void* previous = *slot;
  *slot = replacement;
  VirtualProtect(slot, sizeof *slot, old, &old);
  return previous;
}

struct Hook {
  const char* name;
  void* replacement;
  // The g_ variable through which the matching forwarder calls on.
  void** original;
};

Hook* Hooks() {
  static Hook hooks[] = {
      {"glDrawElements", reinterpret_cast<void*>(&CountDrawElements), reinterpret_cast<void**>(&g_drawElements)},
      {"glTexImage2D", reinterpret_cast<void*>(&CountTexImage), reinterpret_cast<void**>(&g_texImage)},
      {"glBegin", reinterpret_cast<void*>(&CountBegin), reinterpret_cast<void**>(&g_begin)},
      {"glDrawArrays", reinterpret_cast<void*>(&CountDrawArrays), reinterpret_cast<void**>(&g_drawArrays)},
  };
  return hooks;
}
// Must equal the number of rows in Hooks(), whose returned pointer carries no length.
constexpr int kHookCount = 4;

}  // namespace

GLCallCounter::GLCallCounter() {
  // Referenced here so that the program imports them even where no other code
  // of it calls them.
  volatile BeginFn begin = &glBegin;
  volatile DrawArraysFn drawArrays = &glDrawArrays;
  (void)begin;
  (void)drawArrays;
  // Set before any slot changes, since the forwarders use it without a null check.
  g_counter = this;
  installed_ = true;
  for (int i = 0; i < kHookCount; ++i) {
    Hook& hook = Hooks()[i];
    void** slot = FindImportSlot(hook.name);
    if (!slot) {
      // One missing import marks the counter as not installed, but the other functions are still
      // hooked and counted.
      installed_ = false;
      continue;
    }
    *hook.original = Redirect(slot, hook.replacement);
  }
}

GLCallCounter::~GLCallCounter() {
  for (int i = 0; i < kHookCount; ++i) {
    Hook& hook = Hooks()[i];
    void** slot = FindImportSlot(hook.name);
    // A null original means that this slot was not redirected, so there is nothing to put back.
    if (slot && *hook.original) {
      Redirect(slot, *hook.original);
      *hook.original = nullptr;
    }
  }
  // Cleared last, once the slots no longer lead to the forwarders.
  g_counter = nullptr;
}

void GLCallCounter::Reset() {
  drawElements = 0;
  texImage = 0;
  immediate = 0;
}
