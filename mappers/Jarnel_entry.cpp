// The classes deliverable Jarnel publishes by ProgID, handed to the object
// registry when a ProgID "Jarnel.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Jarnel.cClasse");
#include <com/Registry.h>

#include <mappers/acesso/cMapCadReplicacao.h>
#include <mappers/acesso/cMapUsuario.h>
#include <mappers/configuracao/cMapParametrosSistema.h>
#include <mappers/configuracao/cMapPlanoConta.h>
#include <mappers/consultas/cMapConsultasCadastros.h>
#include <mappers/empresa/cMapEmpresaDataAt.h>
#include <mappers/empresa/cMapEmpresas.h>
#include <mappers/pessoas/cMapCadastroRegiao.h>
#include <mappers/pessoas/cMapCadastrosPessoa.h>
#include <mappers/pessoas/cMapCidades.h>
#include <mappers/pessoas/cMapPessoa.h>
#include <mappers/produtos/cMapGrupoProd.h>
#include <mappers/produtos/cMapLinhaProduto.h>
#include <mappers/produtos/cMapMarca.h>

// The ProgID text is repeated in the COM_REGISTER_CLASS line of the class's own source, as in
// cMapUsuario.cpp, so a rename has to change both places.
COM_EXPORT_CLASSES(Jarnel)
{
    r.Add<cMapMarca>("Jarnel.cMapMarca");
    r.Add<cMapGrupoProd>("Jarnel.cMapGrupoProd");
    r.Add<cMapLinhaProduto>("Jarnel.cMapLinhaProduto");
    r.Add<cMapConsultasCadastros>("Jarnel.cMapConsultasCadastros");
    r.Add<cMapPessoa>("Jarnel.cMapPessoa");
    r.Add<cMapCidades>("Jarnel.cMapCidades");
    r.Add<cMapCadastroRegiao>("Jarnel.cMapCadastroRegiao");
    // This class and the next three have no include line under their own names; their declarations
    // arrive through the mapper headers included above.
    r.Add<cMapCadastroRotas>("Jarnel.cMapCadastroRotas");
    r.Add<cMapGrupoPessoa>("Jarnel.cMapGrupoPessoa");
    r.Add<cMapPais>("Jarnel.cMapPais");
    r.Add<cMapTipoDocumento>("Jarnel.cMapTipoDocumento");
    r.Add<cMapEmpresas>("Jarnel.cMapEmpresas");
    r.Add<cMapEmpresaDataAt>("Jarnel.cMapEmpresaDataAt");
    r.Add<cMapParametrosSistema>("Jarnel.cMapParametrosSistema");
    r.Add<cMapPlanoConta>("Jarnel.cMapPlanoConta");
    // cMapMenuAcessoSistema, from the same header, has no ProgID here: cMapUsuario constructs it
    // directly.
    r.Add<cMapUsuario>("Jarnel.cMapUsuario");
    // Declared in cMapUsuario.h, so removing that include would break this line too.
    r.Add<cMapParametrosAcessos>("Jarnel.cMapParametrosAcessos");
    r.Add<cMapCadReplicacao>("Jarnel.cMapCadReplicacao");
    // Declared in cMapCadReplicacao.h beside the class of the line above.
    r.Add<cMapInformacoesLiberacaoSenha>("Jarnel.cMapInformacoesLiberacaoSenha");
}
