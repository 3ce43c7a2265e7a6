// Each mapper publishes itself from its own file: the entry of Jarnel lists
// nothing, and every class, a second class of a file among them, is still
// created by its ProgID.
#include <mappers/testing/MapeadoresTest.h>

#include <com/Registry.h>

namespace {

class RegistroDasClasses : public MapeadoresTest {};

TEST_F(RegistroDasClasses, CadaMapeadorECriadoPeloSeuProgId) {
    for (const char* progId : {"Jarnel.cMapMarca", "Jarnel.cMapCadastroRegiao", "Jarnel.cMapCadastroRotas",
                               "Jarnel.cMapUsuario", "Jarnel.cMapParametrosAcessos", "Jarnel.cMapCadReplicacao",
                               "Jarnel.cMapInformacoesLiberacaoSenha", "Jarnel.cMapFornecedor",
                               "jarnel.cmapconsultascadastros"}) {
        SCOPED_TRACE(progId);
        EXPECT_TRUE(com::CreateObject(progId));
    }
}

}  // namespace
