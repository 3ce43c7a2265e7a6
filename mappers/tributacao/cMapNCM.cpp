/*
 * Binds the shared fiscal code mapper to the tb_ncm table and converts between its Codigo rows and
 * cDPNCM objects. Each public method converts its input, calls the base method that does the SQL,
 * and converts the result back. The write methods hand the base the procedure name, while the
 * reads wrap themselves in Protege.
 */
#include <mappers/tributacao/cMapNCM.h>

#include <domain/faturamento/cDPNCM.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cMapNCM, "Jarnel.cMapNCM");

namespace {

using Codigo = cMapCodigoIBPT::Codigo;

// The initialisers are matched by position, so their order must follow the members of Tabela. The
// lambdas capture nothing, which lets them become the plain function pointers the structure holds.
const cMapCodigoIBPT::Tabela kNCM = {
    "tb_ncm",
    "pk_ncm",
    "ncm",
    "aliquota_ibpt_estadual",
    "Cadastro NCM",
    "NCM",
    [](const Codigo& c) { return "Inclusão - Cadastro NCM: " + c.descricao; },
    [](const Codigo& c) { return "Alteração - Cadastro NCM: " + c.codigo + " - " + c.descricao; },
    [](const Codigo& c) { return "Exclusão NCM:  " + std::to_string(c.chave) + " - " + c.descricao; },
};

Codigo DoObjeto(const cDPNCM& n) {
    // Also filled by position: the three rates are all doubles, so a swapped pair would compile
    // and store the wrong percentages.
    return {n.Codigo, n.NCM, n.Descricao, n.AliquotaNacional, n.AliquotaInternacional, n.AliquotaEstadual};
}

std::shared_ptr<cDPNCM> Objeto(const Codigo& c) {
    auto n = std::make_shared<cDPNCM>();
    n->Codigo = c.chave;
    n->NCM = c.codigo;
    n->Descricao = c.descricao;
    n->AliquotaNacional = c.nacional;
    n->AliquotaInternacional = c.internacional;
    n->AliquotaEstadual = c.terceira;
    return n;
}

}  // namespace

cMapNCM::cMapNCM() : cMapCodigoIBPT("cMapNCM", kNCM) {}

std::shared_ptr<cDPRetorno> cMapNCM::Excluir(std::shared_ptr<cDPNCM>& dpNCM) {
    return Exclui("cIMapNCM_Excluir", DoObjeto(*dpNCM));
}

std::shared_ptr<cDPRetorno> cMapNCM::Criar(std::shared_ptr<cDPNCM>& dpNCM) {
    auto c = DoObjeto(*dpNCM);
    return Cria("cIMapNCM_Criar", c);
}

std::shared_ptr<cDPRetorno> cMapNCM::Editar(std::shared_ptr<cDPNCM>& dpNCM) {
    return Edita("cIMapNCM_Editar", DoObjeto(*dpNCM));
}

std::shared_ptr<cDPNCM> cMapNCM::ObterRegistro(int32_t& lngCodigo) {
    return Protege("cIMapNCM_ObterRegistro", std::shared_ptr<cDPNCM>(), [&]() -> std::shared_ptr<cDPNCM> {
        auto c = PelaChave(lngCodigo);
        // A missing key answers a null pointer here, unlike BuscaRegistroPorNCM, so callers must
        // test the result before using it.
        return c ? Objeto(*c) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cMapNCM::ObtenhaNCM(std::string& strFiltro, std::string& strCondicao,
                                                    int32_t& lngQtdeRegistros) {
    return Protege("cIMapNCM_ObtenhaNCM", std::shared_ptr<rt::Collection>(), [&] {
        return Busca(strFiltro, strCondicao, lngQtdeRegistros, [](const Codigo& c) { return rt::ObjectPtr(Objeto(c)); });
    });
}

std::shared_ptr<cDPNCM> cMapNCM::BuscaRegistroPorNCM(std::string& strNCM) {
    return Protege("cIMapNCM_BuscaRegistroPorNCM", std::shared_ptr<cDPNCM>(), [&] {
        auto c = PeloCodigo(strNCM);
        return c ? Objeto(*c) : std::make_shared<cDPNCM>();
    });
}

double cMapNCM::ObtenhaValorImposto(std::string& strNCM, int16_t& origem, std::string& tipo) {
    // With rates of 13.45 national and 15.00 imported, origem 0 gives 13.45 and origem 2 gives
    // 15.00. The 0.0 passed to Protege is its fallback value, distinct from the 999 of an NCM
    // without a row.
    return Protege("cIMapNCM_ObtenhaValorImposto", 0.0, [&] {
        auto c = PeloCodigo(strNCM);
        if (!c) return 999.0;
        return origem != 0 ? c->internacional : c->nacional;
    });
}
