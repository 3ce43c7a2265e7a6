#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <rt/Variant.h>
#include <ui/Form.h>

// The banded report model: a layout derives from rpt::Report, declares its
// sections and controls, and answers the engine's stages; rpt::Run walks the
// stages and lays the bands out on pages of positioned items. All lengths
// are twips.
namespace rpt {

enum class Orientation { Portrait = 1, Landscape = 2 };
enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class ShapeKind { Rectangle = 0, Ellipse = 1, RoundRect = 2 };
enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
// What a text box sums up over the rows printed (each detail band counts
// once): the sum of its field, the count of its non-Null values, the ratio of
// two sums times 100, or the page number and the page count.
enum class SummaryType { None, Sum, Count, Ratio, PageNumber, PageCount };
// When a summary starts again: at each start of its group (or of the whole
// report when it has none), or never.
enum class SummaryRunning { Group, All };

inline constexpr int PaperA4 = 9;

struct PageSettings {
    int PaperSize = PaperA4;
    int PaperWidth = 11906;   // portrait width of the paper
    int PaperHeight = 16838;  // portrait height of the paper
    rpt::Orientation Orientation = rpt::Orientation::Portrait;
    int LeftMargin = 1440;
    int RightMargin = 1440;
    int TopMargin = 1440;
    int BottomMargin = 1440;

    // The sheet as it lies in the chosen orientation.
    int PageWidth() const noexcept;
    int PageHeight() const noexcept;
};

// A text's font; "Tahoma" maps to the metric-compatible free font where the
// rendering has it.
struct Font {
    std::string Name = "Tahoma";
    double Size = 8;  // points
    bool Bold = false, Italic = false, Underline = false;
    // The text's colour as the screens give one (red + 256 green + 65536
    // blue); 0 is black.
    int32_t Color = 0;
};

class Control {
public:
    explicit Control(std::string name) : Name(std::move(name)) {}
    virtual ~Control() = default;
    std::string Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
};

class Label : public Control {
public:
    using Control::Control;
    std::string Caption;
    rpt::Alignment Alignment = rpt::Alignment::Left;
    rpt::Font Font;
    bool WordWrap = true;
};

class TextBox : public Control {
public:
    using Control::Control;
    // Bound to an unbound field by name; the engine copies the field's
    // current value in before the section is formatted.
    std::string DataField;
    rt::Variant Value;
    std::string OutputFormat;
    bool MultiLine = false;
    // A wrapped text's lines a line of its face's em box apart (ascent,
    // descent and leading) instead of the face's line height: for a box drawn
    // to hold that many lines where its band has no room to grow. The marks
    // of one line then come nearer the next line's letters.
    bool TightLines = false;
    rpt::Alignment Alignment = rpt::Alignment::Left;
    rpt::Font Font;

    // The text as it prints: numbers and dates through OutputFormat, text as
    // given (a text mask of "@", "&", "!", "<", ">" applies to text too).
    std::string Text() const;
    void SetText(std::string text) { Value = rt::Variant(std::move(text)); }

    // A summary takes its value from the engine instead of the field. Sum
    // reads numbers and numeric text in the regional form exactly ("1.234,56"),
    // other text as 0; Count counts the non-Null values; Ratio is
    // Sum(DataField) / Sum(RatioDivisor) * 100, or 0 over a sum of 0.
    // SummaryGroup names the group header whose start resets it; left empty,
    // a box in a group's header or footer resets with that group and any
    // other with the report. A box in the detail shows the value up to and
    // including its own row.
    SummaryType Summary = SummaryType::None;
    std::string SummaryGroup;
    rpt::SummaryRunning SummaryRunning = rpt::SummaryRunning::Group;
    std::string RatioDivisor;
};

// A picture read from a file when it is loaded: 53 when the file does not
// exist, 76 when its folder does not, 52 for a name that is no file name.
// The same picture prints on any number of pages and is kept once.
class Picture : public Control {
public:
    using Control::Control;
    void Load(const std::string& path);
    void Clear() { Data.reset(); }
    std::shared_ptr<const std::string> Data;  // the file's bytes
    std::string Path;
};

// A Code 128 bar code of its caption (or of its field, when bound).
class Barcode : public Control {
public:
    using Control::Control;
    std::string Caption;
    std::string DataField;
    bool ShowCaption = true;
};

class Report;

// A child layout run inside the band that holds this control; empty prints
// nothing and takes no room.
class SubReport : public Control {
public:
    using Control::Control;
    std::shared_ptr<rpt::Report> Report;
};

class Line : public Control {
public:
    using Control::Control;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int LineWeight = 1;
};

class Shape : public Control {
public:
    using Control::Control;
    ShapeKind Style = ShapeKind::Rectangle;
};

class Section {
    SectionKind kind_;

public:
    Section(SectionKind kind, std::string name) : kind_(kind), Name(std::move(name)) {}
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    SectionKind Kind() const noexcept { return kind_; }
    std::string Name;
    int Height = 0;
    bool Visible = true;
    // Group headers: the field whose text keys the group ("" prints the
    // group once for the whole report).
    std::string DataField;

    template <class T>
    T& Add(std::string name) {
        auto c = std::make_unique<T>(std::move(name));
        T& ref = *c;
        controls_.push_back(std::move(c));
        return ref;
    }
    // The control by name (case-insensitive); raises 9 when there is none.
    Control& Controls(std::string_view name);
    const std::vector<std::unique_ptr<Control>>& AllControls() const noexcept { return controls_; }

private:
    std::vector<std::unique_ptr<Control>> controls_;
};

struct Field {
    std::string Name;
    rt::Variant Value;
};

// Unbound data fields: declared by name, found without regard to case; a
// value stays until it is set again.
class FieldList {
public:
    // Declaring a name again keeps the field and its value.
    Field& Add(std::string name);
    // Raises 9 for a name never declared.
    Field& operator[](std::string_view name);
    Field* Find(std::string_view name) noexcept;
    std::size_t Count() const noexcept { return fields_.size(); }
    Field& At(std::size_t index) { return *fields_.at(index); }
    void Clear();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::unique_ptr<Field>> fields_;
    std::unordered_map<std::string, Field*> byKey_;
    // The names as declared: layouts nearly always spell them so, and
    // folding the case of each name of each row costs a report of a
    // million rows whole seconds.
    std::unordered_map<std::string, Field*, Hash, std::equal_to<>> byName_;
};

class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    std::string Name;
    std::string Tag;
    std::string Caption;
    std::string DocumentName;
    rpt::PageSettings PageSettings;
    int PrintWidth = 0;
    // The printer the layout prints on when printed without a dialog (the
    // preview's print tool, rpt::Print); empty for the system's default.
    std::string PrinterName;
    FieldList Fields;

    Section& AddSection(SectionKind kind, std::string name, int height = 0);
    // A group: its header keyed by dataField ("" for none) and its footer;
    // groups nest in the order they are added, the first outermost.
    Section& AddGroup(std::string headerName, std::string footerName, std::string dataField = {});
    // The section by name (case-insensitive); raises 9 when there is none.
    Section& Sections(std::string_view name);
    const std::vector<std::unique_ptr<Section>>& AllSections() const noexcept { return sections_; }
    // The group footer paired with a group header, or nullptr.
    Section* FooterOf(const Section& groupHeader) const noexcept;

    // Tools of the layout's own on the preview's bar, after the built-in
    // ones, in the order added; the preview calls ToolbarClick with the
    // caption of the one clicked.
    void AddTool(std::string caption) { tools_.push_back(std::move(caption)); }
    const std::vector<std::string>& Tools() const noexcept { return tools_; }

    // Stages, in the order the engine runs them. Initialize runs once per
    // object (on its first run), Terminate once when it is released.
    virtual void Initialize() {}
    virtual void DataInitialize() {}
    virtual void ReportStart() {}
    // eof comes in set; a layout that reports a row clears it. A layout that
    // does not answer this stage prints its detail once.
    virtual void FetchData(bool& eof);
    // Before each section prints.
    virtual void Format(Section& section) {}
    // A tool the layout added to the preview's bar, clicked.
    virtual void ToolbarClick(const std::string& caption) {}
    virtual void ReportEnd() {}
    virtual void Terminate() {}

    // Runs Terminate once (if the object was ever initialised); the owner
    // of a layout calls it on release (rpt::New does, and so does closing
    // its preview). A default instance is dropped by it, so the next touch
    // builds a fresh one.
    void Release();
    // What Release does last (rpt::DefaultInstance empties its slot).
    void SetReleaseHook(std::function<void()> hook) { releaseHook_ = std::move(hook); }

private:
    friend class Engine;
    std::vector<std::unique_ptr<Section>> sections_;
    std::vector<std::pair<Section*, Section*>> groups_;
    std::vector<std::string> tools_;
    bool initialized_ = false;
    bool terminated_ = false;
    bool fetchAnswered_ = true;
    std::function<void()> releaseHook_;
};

// A layout held so that releasing the last reference terminates it.
template <class T, class... A>
std::shared_ptr<T> New(A&&... args) {
    return std::shared_ptr<T>(new T(std::forward<A>(args)...), [](T* r) {
        r->Release();
        delete r;
    });
}

// The one default instance of a layout class, made on first use; releasing
// it (closing its preview) drops it, and the next call makes a fresh one.
// The slot is the screen model's, so ui::ResetForms empties it too.
template <class T>
std::shared_ptr<T> DefaultInstance() {
    auto& slot = ui::detail::DefaultSlot<T>();
    if (!slot) {
        slot = New<T>();
        slot->SetReleaseHook([] {
            // Keeps the object alive to the end of its Release.
            auto held = std::move(ui::detail::DefaultSlot<T>());
            (void)held;
        });
    }
    return slot;
}
using ui::HasDefaultInstance;
using ui::ReleaseDefaultInstance;

// Where a stage's escaping run-time error goes: the origin is the layout's
// name, " - " and the stage ("arVendas - ActiveReport_FetchData"). By
// default it is written to standard error; the run goes on either way.
using ErrorReporter = std::function<void(const std::string& origin, int number, const std::string& description)>;
void SetErrorReporter(ErrorReporter reporter);

} // namespace rpt
