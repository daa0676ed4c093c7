/*
 * Supplies neutral versions of the operations an effect can override, so a derived class replaces
 * just those it needs. Their results let the framework carry on: S_OK is not negative, so it ends
 * neither run nor loop, and 0 from a message hook means not handled.
 */
#include "saver/SaverHost.h"

#include "COMMON/EncodedText.h"
#include "COMMON/FormattedText.h"

SaverHost::SaverHost() = default;

// A music window still open (its saver window outlived the run) goes with the host.
SaverHost::~SaverHost() { CloseMusicPlayer(); }

int SaverHost::PersistOptions(HWND, bool, HKEY, int, int) { return 0; }
HRESULT SaverHost::CreateScene(HWND, HDC) { return S_OK; }
HRESULT SaverHost::InitGL(HWND, HDC) { return S_OK; }
HRESULT SaverHost::AdvanceFrame(HWND, HDC) { return S_OK; }
HRESULT SaverHost::RenderScene(HWND, HDC) { return S_OK; }
HRESULT SaverHost::ShutdownGL(HWND, HDC) { return S_OK; }
void SaverHost::SetDefaults(HWND, int) {}
INT_PTR SaverHost::AddSettingsPages(HWND, UINT, WPARAM, LPARAM) { return 0; }
INT_PTR SaverHost::SettingsPageProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
void SaverHost::Resize(HWND) {}
void SaverHost::OnRunStart() {}
LRESULT SaverHost::FilterWindowMessage(HWND, UINT, WPARAM, LPARAM) { return 0; }
void SaverHost::OnDisplayPowerDown() {}

// Fixed to one decimal place, so a version of 2 reads 2.0.
std::string SaverHost::VersionText() { return FormatEncoded(ENCODED_TEXT("%.1f"), kProgramVersion); }
