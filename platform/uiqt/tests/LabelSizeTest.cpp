// A caption set after the window is shown: an auto-size label (and one given
// no width, laid out by the window) takes the caption's width every time,
// moving the field beside it; a label given a width keeps it and cuts.
#include <QLabel>
#include <QLineEdit>

#include <ui/Controls.h>

#include "QtTestSupport.h"

namespace uiqt::testing {
namespace {

class Rotulos : public ui::Form {
public:
    Rotulos() : Form("frm_rotulos") { SetCaption("Rótulos"); }
    ui::Label lblAuto{this, "lblAuto"};
    ui::Label lblFixo{this, "lblFixo"};
    ui::Label lblSolto{this, "lblSolto"};
    ui::TextBox txtSolto{this, "txtSolto"};
    ui::Label lblLargura{this, "lblLargura"};

protected:
    void Form_Load() override {
        lblAuto.Move(120, 120, 600, 250);
        lblAuto.SetAutoSize(true);
        lblFixo.Move(120, 480, 1500, 250);
        lblLargura.SetWidth(3000);
        for (ui::Label* l : {&lblAuto, &lblFixo, &lblSolto, &lblLargura}) l->SetCaption("Ab");
    }
};

using LabelSizeTest = QtScreensTest;

int TextWidth(QLabel& label, const std::string& caption) {
    return label.fontMetrics().horizontalAdvance(QString::fromStdString(caption));
}

TEST_F(LabelSizeTest, CaptionsSetAfterShowingFollowAutoSize) {
    auto form = ui::New<Rotulos>();
    ShowAndWait(*form);
    auto& automatico = *qobject_cast<QLabel*>(WidgetOf(form->lblAuto));
    auto& fixo = *qobject_cast<QLabel*>(WidgetOf(form->lblFixo));
    auto& solto = *qobject_cast<QLabel*>(WidgetOf(form->lblSolto));
    auto& largura = *qobject_cast<QLabel*>(WidgetOf(form->lblLargura));
    QWidget& campo = *WidgetOf(form->txtSolto);

    int widthBefore = 0;
    for (int length : {2, 20, 60}) {
        const std::string shown =
            std::string("Distribuidores de bebidas, frios e laticinios do interior paulista").substr(0, length);
        SCOPED_TRACE(shown);
        for (ui::Label* l : {&form->lblAuto, &form->lblFixo, &form->lblSolto, &form->lblLargura}) l->SetCaption(shown);
        TestPlatform().ProcessEvents();

        // Auto-size: the whole caption, at the place the screen gave it.
        EXPECT_GE(automatico.width(), TextWidth(automatico, shown));
        EXPECT_GT(automatico.width(), widthBefore);
        EXPECT_EQ(automatico.x(), 8);
        widthBefore = automatico.width();
        // Laid out by the window: the whole caption, the field after it.
        EXPECT_GE(solto.width(), TextWidth(solto, shown));
        EXPECT_GT(campo.x(), solto.geometry().right());
        // A width of its own is kept, whatever the caption.
        EXPECT_EQ(fixo.width(), 100);
        EXPECT_EQ(largura.width(), 200);
        EXPECT_EQ(fixo.text().toStdString(), shown);
    }
    // The window grew to show the longest caption whole.
    EXPECT_GE(WindowOf(*form)->width(), solto.geometry().right());
}

} // namespace
} // namespace uiqt::testing
