#pragma once
// What the host plugs into the core at start-up so that the utility
// procedures can see the screens without the core linking the screen
// platform: the open-window question of the form registry and, when the
// real windows run, the screen capture of the error report and the reports'
// preview and printers.

namespace host {

// The core's "is a window with this caption open" asks the screen model's
// registry of open forms (exact caption, any library).
void LigaRegistroTelas();

// With the Qt rendering up, the error report saves a picture of the real
// screen. Defined only in the Qt part of the host (retaguarda_host_qt).
void LigaCapturaTelaQt();

// Report previews paint their pages and reports print on the workstation's
// printers through Qt. Qt part of the host only, after the screens' Qt
// platform is up.
void LigaRelatoriosQt();

}  // namespace host
