/*
 * Keeps the text of a masked entry box as a row of slots, one per mask position, each a fixed
 * literal or a place for a character. Without a mask there are no slots and plain_ holds the text,
 * so most methods first ask whether slots_ is empty. Parse builds the slots, Fill and
 * AcceptTypedChar write them, and Text and ClipText read them back. Methods that alter the text
 * take it beforehand and hand it to Changed, which raises the events only when it differs.
 */
#include <algorithm>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Controls.h>

#include "Text.h"

namespace ui {
namespace {

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) out += rt::utf8::Next(s, i);
    return out;
}

bool IsPlaceholder(char32_t c) {
    return c == U'#' || c == U'9' || c == U'?' || c == U'A' || c == U'a' || c == U'&' || c == U'C';
}

} // namespace

MaskEdBox::MaskEdBox(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::MaskEdBox, at) {}

MaskEdBox::MaskEdBox(Form* form, std::string name, ControlKind kind, Placement at)
    : Control(form, std::move(name), kind, at) {}

// The mask ">AA-99" gives five slots: two places with upper case, the literal '-', and two digit
// places. '>' and '<' take no slot and hold until the other one appears. A backslash makes the
// next character a literal, so "\#" is a plain '#'.
void MaskEdBox::Parse() {
    slots_.clear();
    int caseMode = 0;
    std::u32string m = Decode(mask_);
    for (size_t i = 0; i < m.size(); ++i) {
        char32_t c = m[i];
        if (c == U'>') {
            caseMode = 1;
        } else if (c == U'<') {
            caseMode = -1;
        } else if (c == U'\\' && i + 1 < m.size()) {
            slots_.push_back({true, m[++i], 0, 0});
        } else if (IsPlaceholder(c)) {
            slots_.push_back({false, 0, static_cast<char>(c), caseMode});
        } else {
            slots_.push_back({true, c, 0, 0});
        }
    }
}

bool MaskEdBox::Accepts(const Slot& s, char32_t c) const noexcept {
    switch (s.kind) {
    case '#':
    case '9': return text::IsDigit(c);
    case '?': return text::IsLetter(c);
    case 'A':
    case 'a': return text::IsDigit(c) || text::IsLetter(c);
    default: return c >= 32;
    }
}

char32_t MaskEdBox::Cased(const Slot& s, char32_t c) const noexcept {
    if (s.caseMode > 0) return rt::utf8::Upper(c);
    if (s.caseMode < 0) return rt::utf8::Lower(c);
    return c;
}

std::string MaskEdBox::Text() const {
    if (slots_.empty()) return plain_;
    std::string out;
    // An empty place shows the prompt, so with the prompt "_" the mask "##/##" holding 1 and 2
    // reads "12/__", while ClipText gives "12".
    for (const Slot& s : slots_) {
        if (s.literal || s.ch)
            rt::utf8::Append(out, s.ch);
        else
            out += prompt_;
    }
    return out;
}

std::string MaskEdBox::ClipText() const {
    if (slots_.empty()) return plain_;
    std::string out;
    for (const Slot& s : slots_)
        if (!s.literal && s.ch) rt::utf8::Append(out, s.ch);
    return out;
}

void MaskEdBox::Fill(std::string_view text) {
    // Works on a copy, so that a refused character raises with the old content still whole.
    std::vector<Slot> tmp = slots_;
    for (Slot& s : tmp)
        if (!s.literal) s.ch = 0;
    char32_t prompt = prompt_.empty() ? U'_' : Decode(prompt_)[0];
    size_t si = 0, n = tmp.size();
    for (char32_t c : Decode(text)) {
        // A literal typed along with the text is matched first. With the mask "55-##", the text
        // "55-12" thus uses up the fixed part and does not push its fives into the places.
        if (si < n && tmp[si].literal && tmp[si].ch == c) {
            ++si;
            continue;
        }
        size_t pi = si;
        while (pi < n && tmp[pi].literal) ++pi;
        // A prompt or a space leaves its place empty but moves past it, so text read from Text()
        // goes back with its gaps in the same positions.
        if (c == prompt || c == U' ') {
            if (pi < n) si = pi + 1;
            continue;
        }
        if (pi < n && Accepts(tmp[pi], c)) {
            tmp[pi].ch = Cased(tmp[pi], c);
            si = pi + 1;
            continue;
        }
        // A separator of another layout ("12.345.678/0001-90" into a CPF
        // mask) is skipped; a character that has no place is refused.
        if (!text::IsDigit(c) && !text::IsLetter(c)) continue;
        // Reached by a digit or letter only: "123" into "##" fails at the 3.
        rt::Raise(380, "Valor de propriedade inválido", Name());
    }
    slots_ = std::move(tmp);
}

void MaskEdBox::Changed(const std::string& before, Origin origin) {
    if (Text() == before) return;
    Notify(Prop::Text, origin);
    Change();
}

void MaskEdBox::SetMask(std::string mask) {
    Touch();
    std::string before = Text();
    // Only the entered characters move to the new mask. "12/34" keeps "1234", which under "##-#"
    // becomes "12-3". What does not fit is dropped, where Fill would raise.
    std::u32string kept = Decode(ClipText());
    mask_ = std::move(mask);
    Parse();
    if (slots_.empty()) {
        std::string plain;
        for (char32_t c : kept) rt::utf8::Append(plain, c);
        plain_ = std::move(plain);
    } else {
        plain_.clear();
        size_t si = 0;
        for (char32_t c : kept) {
            while (si < slots_.size() && slots_[si].literal) ++si;
            if (si >= slots_.size()) break;
            if (!Accepts(slots_[si], c)) continue;
            slots_[si].ch = Cased(slots_[si], c);
            ++si;
        }
        maxLength_ = static_cast<int>(slots_.size());
    }
    selStart_ = selLength_ = 0;
    Notify(Prop::Mask);
    Changed(before, Origin::Code);
}

void MaskEdBox::Apply(std::string_view text, Origin origin) {
    Touch();
    std::string before = Text();
    if (slots_.empty())
        plain_ = std::string(text);
    else
        Fill(text);
    // After user input the caret stands at the end, after a change from code at the start.
    selStart_ = origin == Origin::User ? text::Length(Text()) : 0;
    selLength_ = 0;
    Changed(before, origin);
}

void MaskEdBox::SetText(std::string_view text) {
    Touch();
    Apply(text, Origin::Code);
}
void MaskEdBox::UserSetText(std::string_view text) {
    Touch();
    Apply(text, Origin::User);
}

void MaskEdBox::SetPromptChar(std::string ch) {
    Touch();
    // One character per empty place keeps slot numbers equal to text positions, which the
    // selection counts on.
    if (rt::Len(ch) != 1) rt::Raise(380, "Valor de propriedade inválido", Name());
    std::string before = Text();
    prompt_ = std::move(ch);
    Changed(before, Origin::Code);
}

void MaskEdBox::SetFormat(std::string mask) { Assign(format_, std::move(mask), Prop::Text); }

std::string MaskEdBox::FormattedText() const {
    std::string text = Text();
    if (format_.empty() || ClipText().empty()) return text;
    // A masked entry is formatted only once every required place is filled.
    for (const Slot& s : slots_)
        if (!s.literal && s.ch == 0 && std::string_view("#?A&").find(s.kind) != std::string_view::npos) return text;
    rt::Variant entry(text);
    // The date test comes first, so an entry that passes both tests is formatted as a date.
    if (rt::IsDate(entry)) return rt::Format(rt::Variant(rt::CDate(entry)), format_);
    if (rt::IsNumeric(entry)) return rt::Format(rt::Variant(rt::CDbl(entry)), format_);
    return text;
}

void MaskEdBox::SetMaxLength(int n) {
    Touch();
    if (n < 0) rt::Raise(380, "Valor de propriedade inválido", Name());
    Assign(maxLength_, n, Prop::MaxLength);
}

void MaskEdBox::SetLocked(bool value) { Assign(locked_, value, Prop::Locked); }
void MaskEdBox::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }
void MaskEdBox::SetAlignment(Alignment a) { Assign(align_, a, Prop::Alignment); }

void MaskEdBox::SetSelStart(int start) {
    Touch();
    if (start < 0) rt::Raise(380, "Valor de propriedade inválido", Name());
    selStart_ = std::min(start, text::Length(Text()));
    // Moving the start drops the selection, so set SelStart before SelLength.
    selLength_ = 0;
    Notify(Prop::Selection);
}

void MaskEdBox::SetSelLength(int length) {
    Touch();
    if (length < 0) rt::Raise(380, "Valor de propriedade inválido", Name());
    // Cut to what remains: with 5 characters and the start at 3, a length of 10 becomes 2.
    selLength_ = std::min(length, text::Length(Text()) - selStart_);
    Notify(Prop::Selection);
}

std::string MaskEdBox::SelText() const { return text::Sub(Text(), selStart_, selLength_); }

void MaskEdBox::SelectAll() {
    Touch();
    selStart_ = 0;
    selLength_ = text::Length(Text());
    Notify(Prop::Selection);
}

void MaskEdBox::AcceptTypedChar(int keyAscii) {
    Touch();
    if (locked_) return;
    std::string before = Text();
    if (slots_.empty()) {
        plain_ = text::Typed(plain_, selStart_, selLength_, keyAscii, maxLength_);
        Changed(before, Origin::User);
        return;
    }
    int n = static_cast<int>(slots_.size());
    // Empties the selected places without moving later characters to the left; literals stay.
    auto clearSelection = [&] {
        for (int i = selStart_; i < std::min(n, selStart_ + selLength_); ++i)
            if (!slots_[i].literal) slots_[i].ch = 0;
    };
    if (keyAscii == vbKeyBack) {
        if (selLength_ > 0) {
            clearSelection();
        } else {
            // Steps back over literals: in "12/34" with the caret at 3, the 2 is erased and the
            // caret goes to 1.
            int i = selStart_ - 1;
            while (i >= 0 && slots_[i].literal) --i;
            if (i >= 0) {
                slots_[i].ch = 0;
                selStart_ = i;
            }
        }
        selLength_ = 0;
        Changed(before, Origin::User);
        return;
    }
    if (keyAscii < 32) return;
    auto c = static_cast<char32_t>(keyAscii);
    int pi = selStart_;
    while (pi < n && slots_[pi].literal) ++pi;
    // Tested before the selection is cleared, so a character that does not fit changes nothing.
    if (pi >= n || !Accepts(slots_[pi], c)) return;
    // Must come before the write, because the new character's place may lie within the selection.
    clearSelection();
    slots_[pi].ch = Cased(slots_[pi], c);
    // The caret also jumps the literals that follow: in "##/##", typing the second digit moves it
    // to 3.
    selStart_ = pi + 1;
    while (selStart_ < n && slots_[selStart_].literal) ++selStart_;
    selLength_ = 0;
    Changed(before, Origin::User);
}

} // namespace ui
