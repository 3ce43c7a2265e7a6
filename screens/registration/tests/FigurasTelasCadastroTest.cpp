// The registration screens as real windows (Qt, offscreen): one picture
// of each in the build folder's screenshots/
#ifdef FENROW_COM_QT
#include <mappers/testing/MapeadoresTest.h>

#include <screens/registration/cadastro_lacre.h>
#include <screens/registration/cadastro_ncm.h>
#include <screens/registration/cadastro_tipo_servico.h>
#include <screens/registration/consulta_ncm.h>
#include <screens/registration/frm_cadastro_cnae.h>
#include <screens/registration/frm_cadastro_credenciadora.h>
#include <screens/registration/frm_cadastro_gerenciador_tef.h>
#include <screens/registration/frm_vincula_lacre.h>

#include <ui/Form.h>
#include <uiqt/Platform.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

class FigurasTelasCadastroTest : public MapeadoresTest {};

template <class Tela>
void Fotografa(uiqt::Platform& telas, const char* arquivo) {
    const char* raiz = std::getenv("PROJECT_BINARY_DIR");
    const auto pasta = std::filesystem::path(raiz ? raiz : ".") / "screenshots";
    std::filesystem::create_directories(pasta);
    auto tela = ui::New<Tela>();
    tela->Show(ui::Modality::Modeless);
    telas.ProcessEvents();
    EXPECT_TRUE(uiqt::SaveFormPicture(*tela, pasta / arquivo)) << arquivo;
    tela->Unload();
    telas.ProcessEvents();
}

TEST_F(FigurasTelasCadastroTest, EachScreenIsPicturedAsARealWindow) {
    uiqt::Platform telas;
    Fotografa<frm_cadastro_cnae>(telas, "frm_cadastro_cnae.png");
    Fotografa<frm_cadastro_credenciadora>(telas, "frm_cadastro_credenciadora.png");
    Fotografa<frm_cadastro_gerenciador_tef>(telas, "frm_cadastro_gerenciador_tef.png");
    Fotografa<cadastro_lacre>(telas, "cadastro_lacre.png");
    Fotografa<cadastro_ncm>(telas, "cadastro_ncm.png");
    Fotografa<cadastro_tipo_servico>(telas, "cadastro_tipo_servico.png");
    Fotografa<consulta_ncm>(telas, "consulta_ncm.png");
    Fotografa<frm_vincula_lacre>(telas, "frm_vincula_lacre.png");
}

} // namespace
#endif
