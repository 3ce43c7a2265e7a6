#include <uiqt/Platform.h>

#include <cstdlib>
#include <set>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <QTranslator>

#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>
#include <rt/MessageLoop.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include "Convert.h"
#include "Dialogs.h"
#include "FormWindow.h"
#include "QtHost.h"

namespace uiqt {
namespace {

QString g_tahoma;

// A grab that shows one colour only got nothing of the desktop.
bool IsBlank(const QPixmap& picture) {
    if (picture.isNull() || picture.size().isEmpty()) return true;
    const QImage small = picture.toImage().scaled(64, 64);
    const QRgb first = small.pixel(0, 0);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            if (small.pixel(x, y) != first) return false;
    return true;
}

// Where a metric-compatible Tahoma may be: the folder of Debian's
// fonts-wine (outside fontconfig's folders, so it is loaded by hand), or one
// named by UIQT_FONT_DIR.
QStringList FontFolders() {
    QStringList dirs;
    if (const char* own = std::getenv("UIQT_FONT_DIR"); own && *own) dirs << QString::fromLocal8Bit(own);
    dirs << QStringLiteral(UIQT_TAHOMA_DIR);
    return dirs;
}

// The off-screen platform warns for every raise and keyboard grab it cannot
// do: in CI and in the benchmark that is all the output there would be.
QtMessageHandler g_previousMessages = nullptr;

void QuietOffScreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (g_previousMessages) g_previousMessages(type, context, message);
}

// The window showing the form, when the Qt host is in place and has one.
FormWindow* ShownWindow(const ui::Form& form) noexcept {
    QtHost* host = QtHost::Instance();
    return host ? host->WindowFor(form) : nullptr;
}

} // namespace

void ConfigureFonts() {
    if (!g_tahoma.isEmpty()) return;
    QString family;
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) family = QStringLiteral("Tahoma");
    for (const QString& dir : FontFolders()) {
        if (!family.isEmpty()) break;
        for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
            int id = QFontDatabase::addApplicationFont(QDir(dir).filePath(QString::fromLatin1(file)));
            if (id >= 0 && family.isEmpty() && !QFontDatabase::applicationFontFamilies(id).isEmpty())
                family = QFontDatabase::applicationFontFamilies(id).front();
        }
    }
    if (family.isEmpty()) {
        family = QStringLiteral("DejaVu Sans");
        QFont::insertSubstitution(QStringLiteral("Tahoma"), family);
    }
    g_tahoma = family;
    QFont font(family);
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

std::string TahomaFamily() { return U(g_tahoma); }

std::string ApplicationFont() {
    const QFont font = QApplication::font();
    return U(font.family()) + " " + std::to_string(font.pointSize());
}

struct Platform::Impl {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QtHost> host;
    ui::Host* previousHost = nullptr;
    std::shared_ptr<dlg::DialogService> previousDialogs;
    std::shared_ptr<dlg::FileDialogService> previousFiles;
    QTranslator qtTexts;
    bool quieted = false;

    void Start(int* argc, char** argv) {
        if (!QCoreApplication::instance()) {
            // With no display (CI, a service) the windows render off-screen.
            if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
                setenv("QT_QPA_PLATFORM", "offscreen", 1);
            app = std::make_unique<QApplication>(*argc, argv);
        }
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            quieted = true;
            g_previousMessages = qInstallMessageHandler(QuietOffScreen);
        }
        // Qt's own texts (the file dialog's context menu, ...) in Portuguese;
        // dates and numbers are never formatted by Qt's locale, only the
        // calendar's month and day names follow it.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        for (const QString& dir : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(UIQT_TRANSLATIONS_DIR)})
            if (qtTexts.load(QStringLiteral("qtbase_pt_BR"), dir)) {
                QCoreApplication::installTranslator(&qtTexts);
                break;
            }
        ConfigureFonts();
        host = std::make_unique<QtHost>();
        previousHost = &ui::CurrentHost();
        ui::SetHost(host.get());
        previousDialogs = dlg::SetService(std::make_shared<QtDialogService>());
        previousFiles = dlg::SetFileDialogService(std::make_shared<QtFileDialogService>());
        // rt::DoEvents runs Qt's event loop (the timers of the forms tick in
        // it). The screen model installs its own hook when the first form is
        // made; one form made here first keeps ours from being replaced.
        { ui::Form first("uiqt_primeiro_formulario"); }
        rt::SetYieldHook([] { ui::CurrentHost().ProcessEvents(); });
    }

    ~Impl() {
        // The application font goes with the application: one made after
        // this one (a test program makes one per test) is configured anew,
        // or its screens would be drawn in Qt's default font.
        if (app) g_tahoma.clear();
        if (&ui::CurrentHost() == host.get()) ui::SetHost(previousHost);
        dlg::SetService(std::move(previousDialogs));
        dlg::SetFileDialogService(std::move(previousFiles));
        QCoreApplication::removeTranslator(&qtTexts);
        host.reset();
        if (quieted) qInstallMessageHandler(g_previousMessages);
    }
};

Platform::Platform(int& argc, char** argv) : impl_(std::make_unique<Impl>()) { impl_->Start(&argc, argv); }

Platform::Platform() : impl_(std::make_unique<Impl>()) {
    static int argc = 1;
    static char name[] = "retaguarda";
    static char* argv[] = {name, nullptr};
    impl_->Start(&argc, argv);
}

Platform::~Platform() = default;

int Platform::Exec() {
    impl_->host->SetExecRunning(true);
    const int rc = QApplication::exec();
    impl_->host->SetExecRunning(false);
    return rc;
}

void Platform::ProcessEvents() {
    impl_->host->SweepWindows();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    impl_->host->SweepWindows();
    impl_->host->FlushWindows();
}

Platform::ErrorHandler Platform::SetErrorHandler(ErrorHandler handler) {
    return impl_->host->SetErrorHandler(std::move(handler));
}

QWidget* WindowOf(const ui::Form& form) noexcept { return ShownWindow(form); }

QWidget* WidgetOf(const ui::Control& control) noexcept {
    FormWindow* w = ShownWindow(control.Parent());
    return w ? w->WidgetOf(control) : nullptr;
}

std::string ShownCellText(const ui::Grid& grid, int row, int col) {
    QWidget* w = WidgetOf(grid);
    QTableView* table = w ? qobject_cast<QTableView*>(w) : nullptr;
    if (w && !table) table = w->findChild<QTableView*>();
    if (!table || !table->model()) return {};
    const QModelIndex cell = table->model()->index(row - grid.RowBase(), col - grid.ColBase());
    return cell.isValid() ? table->model()->data(cell, Qt::DisplayRole).toString().toStdString() : std::string();
}

namespace {
PictureHook& PictureHookSet() {
    static PictureHook hook;
    return hook;
}
} // namespace

PictureHook SetPictureHook(PictureHook hook) {
    PictureHook before = std::move(PictureHookSet());
    PictureHookSet() = std::move(hook);
    return before;
}

namespace {

bool SaveShown(FormWindow& w, const ui::Form& form, const std::filesystem::path& file) {
    const bool saved = w.grab().save(Q(file.string()));
    if (saved && PictureHookSet()) PictureHookSet()(form, file);
    return saved;
}

// Each page of each tab strip seen now that is not the page shown, beside
// the file; the strips a page brings into sight (a strip on a page of
// another) get theirs while that page is shown. Every strip once.
bool SavePages(FormWindow& w, const ui::Form& form, const std::filesystem::path& file,
               std::set<const ui::TabStrip*>& done) {
    std::vector<const ui::TabStrip*> seen;
    for (const ui::Control* c : form.Controls()) {
        if (c->Kind() != ui::ControlKind::TabStrip) continue;
        const auto* strip = static_cast<const ui::TabStrip*>(c);
        const QWidget* widget = w.WidgetOf(*strip);
        if (done.count(strip) || !widget || !widget->isVisibleTo(&w)) continue;
        done.insert(strip);
        seen.push_back(strip);
    }
    bool saved = true;
    for (const ui::TabStrip* strip : seen)
        for (int page = 0; page < strip->Tabs(); ++page) {
            if (page == strip->Tab() || !strip->TabVisible(page)) continue;
            w.ShowPageAlone(*strip, page);
            const std::string name = file.stem().string() + "_" + strip->Name() + "_" + std::to_string(page + 1);
            saved = SaveShown(w, form, file.parent_path() / (name + file.extension().string())) && saved;
            saved = SavePages(w, form, file, done) && saved;
            w.ShowPageAlone(*strip, strip->Tab());
        }
    return saved;
}

} // namespace

bool SaveFormPicture(const ui::Form& form, const std::filesystem::path& file) {
    FormWindow* w = ShownWindow(form);
    if (!w) return false;
    w->Flush();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!SaveShown(*w, form, file)) return false;
    std::set<const ui::TabStrip*> done;
    const bool pages = SavePages(*w, form, file, done);
    w->ShowModelPages();
    return pages;
}

bool CaptureScreen(const std::filesystem::path& file) {
    if (!qApp) return false;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    if (QtHost* host = QtHost::Instance()) host->FlushWindows();
    QPixmap picture = screen->grabWindow(0);
    // Some platforms (off-screen among them) grab nothing of the desktop:
    // then the picture is the windows shown, each where it stands.
    if (IsBlank(picture)) {
        QImage image(screen->geometry().size(), QImage::Format_RGB32);
        image.fill(QColor(0x3a, 0x6e, 0xa5));
        QPainter painter(&image);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized()) painter.drawPixmap(w->frameGeometry().topLeft(), w->grab());
        painter.end();
        picture = QPixmap::fromImage(image);
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return picture.save(Q(file.string()), file.has_extension() ? nullptr : "PNG");
}

} // namespace uiqt
