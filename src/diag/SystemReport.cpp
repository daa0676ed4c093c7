#include "diag/SystemReport.h"

#include <GL/gl.h>

#include <optional>
#include <utility>

#include "COMMON/EncodedText.h"
#include "COMMON/GLContext.h"
#include "COMMON/RegistryKey.h"
#include "COMMON/SystemLibrary.h"
#include "COMMON/UniqueHandle.h"
#include "COMMON/WindowDC.h"
#include "diag/CpuId.h"
#include "diag/SystemSummary.h"

namespace {

using VersionRoutine = LONG(WINAPI*)(OSVERSIONINFOEXW* info);

constexpr std::size_t kProductTypeCapacity = 64;

std::string NarrowText(const wchar_t* text) {
  char narrow[256] = {};
  WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow - 1, nullptr, nullptr);
  return narrow;
}

// The numbers of either routine's answer; the service-pack text is given apart.
template <typename Answer>
WindowsVersion VersionFrom(const Answer& info, std::string servicePack) {
  WindowsVersion version;
  version.known = true;
  version.platform = static_cast<WindowsPlatform>(info.dwPlatformId);
  version.major = info.dwMajorVersion;
  version.minor = info.dwMinorVersion;
  version.build = info.dwBuildNumber;
  version.servicePack = std::move(servicePack);
  return version;
}

// The version routine of the NT kernel answers with the real version; the
// older routine tells programs without a compatibility declaration an older one.
std::optional<WindowsVersion> KernelVersion() {
  const SystemLibrary ntdll(EncodedText(ENCODED_TEXT("ntdll.dll")));
  const auto routine = ntdll.Find<VersionRoutine>(EncodedText(ENCODED_TEXT("RtlGetVersion")));
  if (!routine) return std::nullopt;
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (routine(&info) != 0) return std::nullopt;
  return VersionFrom(info, NarrowText(info.szCSDVersion));
}

// The extended answer first, then the basic one on systems that refuse it.
WindowsVersion CompatibleVersion() {
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = sizeof info;
  auto* basic = reinterpret_cast<OSVERSIONINFOA*>(&info);
  if (!GetVersionExA(basic)) {
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
    if (!GetVersionExA(basic)) return {};
  }
  return VersionFrom(info, info.szCSDVersion);
}

bool ProductTypeIsServer() {
  const RegistryKey key =
      RegistryKey::Open(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", KEY_QUERY_VALUE);
  if (!key.IsOpen()) return false;
  char productType[kProductTypeCapacity] = {};
  DWORD size = sizeof productType - 1;
  DWORD type = 0;
  if (RegQueryValueExA(key.Get(), "ProductType", nullptr, &type, reinterpret_cast<BYTE*>(productType), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ) {
    return false;
  }
  return IsServerProductType(productType);
}

std::uint64_t TotalMemoryBytes() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
}

std::optional<std::string> GLString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

struct WindowKind {
  using Handle = HWND;
  static bool IsNone(HWND window) { return window == nullptr; }
  static void Release(HWND window) { DestroyWindow(window); }
};

// A hidden window of the report's own, owned by the asking window: a window's
// pixel format can be set only once, so the asking window itself (the About
// page, asked again at every click) must not take one.
UniqueHandle<WindowKind> CreateProbeWindow(HWND owner) {
  if (owner == nullptr) return UniqueHandle<WindowKind>();
  return UniqueHandle<WindowKind>(CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                                  1, 1, owner, nullptr, GetModuleHandleA(nullptr), nullptr));
}

std::optional<OpenGLStrings> ReadOpenGLStrings(HWND owner) {
  const UniqueHandle<WindowKind> probe = CreateProbeWindow(owner);
  const WindowDC dc(probe.Get());
  if (dc.Get() == nullptr) return std::nullopt;
  GLContext context;
  if (!context.Create(dc)) return std::nullopt;
  const auto vendor = GLString(GL_VENDOR);
  const auto renderer = GLString(GL_RENDERER);
  const auto version = GLString(GL_VERSION);
  if (!vendor || !renderer || !version) return std::nullopt;
  return OpenGLStrings{*vendor, *renderer, *version};
}

}  // namespace

WindowsVersion WindowsVersionDetails() {
  // The compatible version only when the kernel's routine cannot tell.
  const std::optional<WindowsVersion> kernel = KernelVersion();
  WindowsVersion version = kernel ? *kernel : CompatibleVersion();
  version.server = version.known && version.platform == WindowsPlatform::NT && ProductTypeIsServer();
  return version;
}

std::string WindowsVersionName() { return WindowsNameOf(WindowsVersionDetails()); }

std::string OpenGLSummary(HWND window) { return OpenGLBlockOf(ReadOpenGLStrings(window)); }

std::string SystemSummaryText(HWND window) {
  SystemFacts facts;
  facts.totalMemoryBytes = TotalMemoryBytes();
  facts.windows = WindowsVersionDetails();
  CpuInfo cpu;
  facts.processor = NameAndSpeedText(cpu);
  facts.openGL = ReadOpenGLStrings(window);
  return SystemSummaryOf(facts);
}
