#pragma once
// The custom character set's group on the effect's settings page: where its
// glyphs come from, the typed characters, the font and picture choosers, a
// preview of the first cells as the rain draws them, and a note of what is
// missing or unusable. The group shows its controls while the character set
// is Custom and a hint otherwise. The preview is rebuilt a moment after the
// last change, so that typing is not held up by building the art.
//
// Not here: storing (the dialog's OK stores the options it edits) and the
// characters edit and source list, which the page binding reads.

#include <windows.h>

#include "assets/glyphs/Image.h"
#include "effect/CustomGlyphSource.h"
#include "effect/EffectOptions.h"

class CustomGlyphPanel {
 public:
  // Fits the group to the options: which controls show and are enabled, the
  // names of the chosen font and picture; the preview follows shortly.
  void Update(HWND page, const EffectOptions& options) const;
  // Font... and Picture...; true when the control is one of them.
  bool OnCommand(HWND page, int control, EffectOptions& options) const;
  // The timer Update sets: builds the art, the preview and the note. True
  // when the timer was the panel's.
  bool OnTimer(HWND page, UINT_PTR timer, const EffectOptions& options, const CustomGlyphSource& source);
  // Paints the preview; true when the item is the preview.
  bool OnDrawItem(const DRAWITEMSTRUCT& item) const;

 private:
  Image preview_;  // RGB, the preview control's client size when it was built
};
