#pragma once
// Where a shown screen draws its captions, for tests that check a caption
// stands with the control it names (a word of a search bar over its box, a
// key's name under its button), read from the real windows:
//
//     EXPECT_EQ(uiqt::test::CaptionOver(*tela, "Campo", tela->cbo_campo, &tela->cbo_criterio), "");
//     EXPECT_EQ(uiqt::test::CaptionUnder(*tela, "F5", tela->ubCancelar), "");
//     EXPECT_EQ(uiqt::test::HeaderBar(*tela, tela->lblTitulo), "");

#include <ui/Control.h>
#include <ui/Form.h>

#include <string>
#include <string_view>

namespace uiqt::test {

// "" when a shown label of the form whose whole caption is `caption` draws
// it over `control`: its text starts within the control's left and right
// edges, ends before `next`'s left edge (the control after it in the row,
// when given) and its line ends at most 8 pixels above the control's top.
// Otherwise what is wrong (no such label, or where the text and the control
// stand, in window pixels).
std::string CaptionOver(const ui::Form& form, std::string_view caption, const ui::Control& control,
                        const ui::Control* next = nullptr);
// The same under `control`: the text lies within the control's width, its
// middle within a few pixels of the control's, its line starting at most 8
// pixels under the control's bottom.
std::string CaptionUnder(const ui::Form& form, std::string_view caption, const ui::Control& control);
// "" when the label draws as its borderless window's header bar: at the
// window's top-left corner, across the window's whole width, its two ends
// (clear of its caption) of a colour other than the window's, and every
// other shown control of the window under it. Otherwise what is wrong.
std::string HeaderBar(const ui::Form& form, const ui::Control& bar);

}  // namespace uiqt::test
