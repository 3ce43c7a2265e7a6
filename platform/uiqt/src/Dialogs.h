#pragma once
// The dialog services with real Qt dialogs, in Portuguese.
#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>

#include <QStringList>

#include <optional>
#include <string>

namespace uiqt {

class QtDialogService final : public dlg::DialogService {
public:
    int MessageBox(const dlg::MessageBoxRequest& request) override;
    std::optional<std::string> InputBox(const dlg::InputBoxRequest& request) override;
};

class QtFileDialogService final : public dlg::FileDialogService {
public:
    std::optional<dlg::FileDialogAnswer> ShowFileDialog(const dlg::FileDialogRequest& request) override;
};

// "Texto|*.txt;*.csv|Todos|*.*" as Qt's name filters ("Texto (*.txt *.csv)").
QStringList NameFilters(const std::string& filter);

} // namespace uiqt
