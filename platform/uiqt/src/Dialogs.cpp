#include "Dialogs.h"

#include <filesystem>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "Convert.h"
#include "FormWindow.h"

namespace uiqt {
namespace {

const char* CaptionOf(int answer) {
    switch (answer) {
    case dlg::vbOK: return "OK";
    case dlg::vbCancel: return "Cancelar";
    case dlg::vbAbort: return "Anular";
    case dlg::vbRetry: return "Repetir";
    case dlg::vbIgnore: return "Ignorar";
    case dlg::vbYes: return "Sim";
    case dlg::vbNo: return "Não";
    default: return "OK";
    }
}

QMessageBox::ButtonRole RoleOf(int answer) {
    switch (answer) {
    case dlg::vbOK:
    case dlg::vbRetry:
    case dlg::vbIgnore: return QMessageBox::AcceptRole;
    case dlg::vbYes: return QMessageBox::YesRole;
    case dlg::vbNo: return QMessageBox::NoRole;
    default: return QMessageBox::RejectRole;
    }
}

QMessageBox::Icon IconOf(int icon) {
    switch (icon) {
    case dlg::vbCritical: return QMessageBox::Critical;
    case dlg::vbQuestion: return QMessageBox::Question;
    case dlg::vbExclamation: return QMessageBox::Warning;
    case dlg::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The box belongs to the window in front, as the platform's boxes did; a
// window whose form is already gone (it is about to be deleted) owns none.
QWidget* Owner() {
    QWidget* w = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    if (auto* form = dynamic_cast<FormWindow*>(w); form && !form->Form()) return nullptr;
    return w;
}

// A dialog on the heap, owned by the window in front: should that window
// go while the dialog runs, the dialog goes with it and is not freed twice.
template <class D>
class Owned {
public:
    Owned() : dialog_(new D(Owner())) {}
    ~Owned() { delete dialog_.data(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    D& operator*() const { return *dialog_; }
    bool Alive() const { return !dialog_.isNull(); }

private:
    QPointer<D> dialog_;
};

} // namespace

namespace {
// What a title bar takes beside its title: the window's icon and its buttons.
constexpr int kTitleBarRoom = 110;
} // namespace

int QtDialogService::MessageBox(const dlg::MessageBoxRequest& request) {
    Owned<QMessageBox> owned;
    QMessageBox& box = *owned;
    box.setWindowTitle(Q(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(Q(request.prompt));
    box.setIcon(IconOf(request.Icon()));
    box.setWindowModality(Qt::ApplicationModal);
    const std::vector<int> answers = dlg::AnswersOf(request.ButtonSet());
    std::vector<QPushButton*> buttons;
    QPushButton* escape = nullptr;
    for (int answer : answers) {
        QPushButton* b = box.addButton(QString::fromUtf8(CaptionOf(answer)), RoleOf(answer));
        buttons.push_back(b);
        // Escape (and the close box) answer Cancel, or OK when that is the
        // only button; a box without either cannot be dismissed.
        if (answer == dlg::vbCancel || answers.size() == 1) escape = b;
    }
    size_t def = static_cast<size_t>(request.DefaultButton() / dlg::vbDefaultButton2);
    box.setDefaultButton(buttons[def < buttons.size() ? def : 0]);
    box.setEscapeButton(escape);
    // Sized by its text and buttons alone, a box with a short text cuts its
    // title ("At...ão!"): a blank row as wide as the title, with room for
    // the title bar's icon and buttons, keeps it whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarRoom, 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    if (!owned.Alive()) return escape ? dlg::vbCancel : answers.front();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return answers[i];
    return escape ? answers[static_cast<size_t>(std::find(buttons.begin(), buttons.end(), escape) - buttons.begin())]
                  : answers.front();
}

std::optional<std::string> QtDialogService::InputBox(const dlg::InputBoxRequest& request) {
    Owned<QDialog> owned;
    QDialog& box = *owned;
    box.setWindowTitle(Q(request.title));
    box.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&box);
    auto* prompt = new QLabel(&box);
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setText(Q(request.prompt));
    prompt->setMinimumWidth(320);
    auto* edit = new QLineEdit(&box);
    edit->setObjectName(QStringLiteral("InputBoxText"));
    edit->setText(Q(request.defaultText));
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(&box);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(prompt);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    edit->setFocus();
    if (box.exec() != QDialog::Accepted || !owned.Alive()) return std::nullopt;
    return U(edit->text());
}

QStringList NameFilters(const std::string& filter) {
    QStringList out;
    const QStringList parts = Q(filter).split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString name = parts[i].trimmed();
        // A description that already shows its patterns keeps them once.
        if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
            name = name.left(name.lastIndexOf(QLatin1Char('('))).trimmed();
        out << name + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    }
    return out;
}

std::optional<dlg::FileDialogAnswer> QtFileDialogService::ShowFileDialog(const dlg::FileDialogRequest& request) {
    const bool open = request.kind == dlg::FileDialogRequest::Kind::Open;
    Owned<QFileDialog> owned;
    QFileDialog& dialog = *owned;
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(request.title.empty() ? QString::fromUtf8(open ? "Abrir" : "Salvar como") : Q(request.title));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open && (request.flags & dlg::cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                                           : QFileDialog::AnyFile);
    // The overwrite question is asked below, in Portuguese, only when asked for.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do arquivo:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog.setLabelText(QFileDialog::Accept, QString::fromUtf8(open ? "Abrir" : "Salvar"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    if (!request.defaultExt.empty()) dialog.setDefaultSuffix(Q(request.defaultExt).remove(QLatin1Char('.')));
    std::filesystem::path proposed(request.fileName);
    if (!request.initDir.empty())
        dialog.setDirectory(Q(request.initDir));
    else if (proposed.has_parent_path())
        dialog.setDirectory(Q(proposed.parent_path().string()));
    if (!request.fileName.empty()) dialog.selectFile(Q(proposed.filename().string()));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || !owned.Alive() || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().front();
        if (!open && (request.flags & dlg::cdlOFNOverwritePrompt) && QFileInfo::exists(chosen)) {
            // On the heap like the dialog: it goes with it should the window
            // in front go meanwhile.
            QPointer<QMessageBox> ask = new QMessageBox(
                QMessageBox::Warning, dialog.windowTitle(),
                QFileInfo(chosen).fileName() + QStringLiteral(" já existe.\nDeseja substituí-lo?"), QMessageBox::NoButton,
                &dialog);
            QPushButton* yes = ask->addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
            QPushButton* no = ask->addButton(QString::fromUtf8("Não"), QMessageBox::NoRole);
            ask->setDefaultButton(no);
            ask->exec();
            const bool replace = ask && ask->clickedButton() == yes;
            delete ask.data();
            if (!owned.Alive()) return std::nullopt;
            if (!replace) continue;
        }
        dlg::FileDialogAnswer answer;
        answer.fileName = U(chosen);
        const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
        answer.filterIndex = index >= 0 ? index + 1 : request.filterIndex;
        return answer;
    }
}

} // namespace uiqt
