// With the Qt rendering up, the error report's screen picture is a real
// capture of the windows on the screen.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <QImage>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <report/Printer.h>
#include <reportqt/Render.h>
#include <ui/Form.h>
#include <uiqt/Platform.h>

#include <core/ICapturaTela.h>
#include "LigacaoTelas.h"

namespace {

// A screen of a colour no window of the platform has, to find it in the
// picture, where it asks to stand (twips).
class tela_colorida : public ui::Form {
public:
    tela_colorida(const char* nome, ui::Color cor, int esquerda, int largura) : Form(nome, "Teste") {
        SetCaption("Movimentação de Estoque");
        SetBackColor(cor);
        Move(esquerda, 300, largura, 4500);
    }
};

// How far two colours are apart, channel by channel (the picture is a JPEG).
int Distancia(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The picture of the error report shows the windows open when the error
// came, each where it stands in its own colour, and the desktop around
// them: not a picture of one colour.
TEST(LigacaoTelasQtTest, ErrorReportCaptureShowsTheWindowsOpen) {
    uiqt::Platform telas;
    host::LigaCapturaTelaQt();
    const QRgb rosa = qRgb(200, 40, 160), verde = qRgb(40, 170, 60);
    auto tela = ui::New<tela_colorida>("tela_rosa", ui::RGB(200, 40, 160), 300, 5400);
    auto outra = ui::New<tela_colorida>("tela_verde", ui::RGB(40, 170, 60), 6300, 3000);
    tela->Show();
    outra->Show();
    telas.ProcessEvents();

    auto arquivo = std::filesystem::path(std::getenv("PROJECT_BINARY_DIR")) / "screenshots" / "Erro5.jpg";
    std::filesystem::create_directories(arquivo.parent_path());
    std::filesystem::remove(arquivo);
    ASSERT_TRUE(CapturaTela());
    EXPECT_TRUE(CapturaTela()->SalvaTela(arquivo));
    QImage figura(QString::fromStdString(arquivo.string()));
    ASSERT_FALSE(figura.isNull());

    QRect fora;  // the desktop around the windows
    for (auto [form, cor] : {std::pair{tela.get(), rosa}, std::pair{outra.get(), verde}}) {
        QWidget* janela = uiqt::WindowOf(*form);
        ASSERT_NE(janela, nullptr);
        const QRect onde = janela->geometry();
        SCOPED_TRACE(form->FormName());
        ASSERT_TRUE(figura.rect().contains(onde));
        EXPECT_LE(Distancia(figura.pixel(onde.center()), cor), 24) << "a janela não está na figura";
        EXPECT_LE(Distancia(figura.pixel(onde.topLeft() + QPoint(onde.width() / 4, onde.height() * 3 / 4)), cor), 24);
        fora |= onde;
    }
    const QPoint desktop(fora.center().x(), fora.bottom() + 20);
    ASSERT_TRUE(figura.rect().contains(desktop));
    EXPECT_GT(Distancia(figura.pixel(desktop), rosa), 60) << "a figura é de uma cor só";
    EXPECT_GT(Distancia(figura.pixel(desktop), verde), 60);

    outra->Unload();
    tela->Unload();
    DefineCapturaTela(nullptr);
}

// Reports the screens open print on the workstation's printers, not on
// whatever service a test or nobody left installed.
TEST(LigacaoTelasQtTest, ReportsPrintThroughQtOnceTheHostIsUp) {
    uiqt::Platform telas;
    auto anterior = rpt::SetPrinterService(nullptr);
    host::LigaRelatoriosQt();
    EXPECT_NE(dynamic_cast<reportqt::QtPrinterService*>(rpt::CurrentPrinterService().get()), nullptr);
    rpt::SetPrinterService(anterior);
}

}  // namespace
