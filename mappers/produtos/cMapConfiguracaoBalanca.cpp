/*
 * Stores and finds scale configurations by building SQL text from the domain object and handing it
 * to the persistence manager. Insert, change and delete each run a single statement, and the
 * search turns rows back into objects through the shared criterion search. The bodies run inside
 * Protege, whose second argument is the result a caller gets when the body fails. No state is kept
 * between calls except the list of searchable fields, which is built once.
 */
#include <mappers/produtos/cMapConfiguracaoBalanca.h>

#include <mappers/frame/Campos.h>

#include <domain/fiscal/cDPConfiguracaoBalanca.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

// Clients that create the mapper by name use this ProgID, so changing the text breaks them.
COM_REGISTER_CLASS(cMapConfiguracaoBalanca, "Jarnel.cMapConfiguracaoBalanca");

namespace {
constexpr const char* kTabela = "tb_configuracao_balanca";
}

cMapConfiguracaoBalanca::cMapConfiguracaoBalanca() : cMapeador("cMapConfiguracaoBalanca", Nivel::Nenhum) {}

const cColecaoMetaDados& cMapConfiguracaoBalanca::CamposPesquisa() {
    // Built on the first call and shared by all instances afterwards; C++ makes the initialisation
    // of a local static thread-safe. The captions are the words ObterConfiguracao accepts, accents
    // included.
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Código", "pk_configuracao_balanca", "balanca", eTipodeDados::Numerico, 0);
        c.Adicione("Descrição", "descricao", "balanca", eTipodeDados::Alfanumerico, 1);
        c.Adicione("Modelo", "modelo", "balanca", eTipodeDados::Numerico, 2);
        return c;
    }();
    return campos;
}

bool cMapConfiguracaoBalanca::InserirConfiguracao(std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca) {
    return Protege("cIMapConfiguracaoBalanca_InserirConfiguracao", false, [&] {
        // The pointer must be set, as it is dereferenced at once. The object is only read, so the
        // key of the new row does not reach its Codigo.
        const auto& b = *dpConfiguracaoBalanca;
        // In mode 1 the separator follows the value, which is why the last value, TaxaBps, passes
        // an empty one. The order has to match the column list given to InserirRecordset.
        std::string valores = Utl().sqlTexto("", 1, ", ", b.Descricao);
        Utl().sqlNumero1(valores, 1, ", ", b.Modelo);
        Utl().sqlTexto1(valores, 1, ", ", b.Porta);
        Utl().sqlNumero1(valores, 1, "", b.TaxaBps);
        return Gerente().InserirRecordset(kTabela, "descricao, modelo, porta, taxabps", valores, EmpresaLogada(), false);
    });
}

bool cMapConfiguracaoBalanca::AlterarConfiguracao(std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca) {
    return Protege("cIMapConfiguracaoBalanca_AlterarConfiguracao", false, [&] {
        const auto& b = *dpConfiguracaoBalanca;
        // In mode 2 the text goes before the value, so the commas lead from the second column on.
        // All four columns are rewritten: an object with only some fields filled overwrites the
        // others too.
        std::string campos = Utl().sqlTexto("", 2, "descricao = ", b.Descricao);
        Utl().sqlNumero1(campos, 2, ", modelo = ", b.Modelo);
        Utl().sqlTexto1(campos, 2, ", porta = ", b.Porta);
        Utl().sqlNumero1(campos, 2, ", taxabps = ", b.TaxaBps);
        return Gerente().AlterarRecordset(kTabela, campos, Utl().sqlNumero("", 2, "pk_configuracao_balanca = ", b.Codigo),
                                          EmpresaLogada(), false);
    });
}

bool cMapConfiguracaoBalanca::ExcluirConfiguracao(int32_t& lngCodigo) {
    return Protege("cIMapConfiguracaoBalanca_ExcluirConfiguracao", false, [&] {
        return Gerente().DeleteSintetico(kTabela, Utl().sqlNumero("", 2, "pk_configuracao_balanca = ", lngCodigo),
                                         EmpresaLogada(), false, false);
    });
}

std::shared_ptr<rt::Collection> cMapConfiguracaoBalanca::ObterConfiguracao(std::string& strCampo,
                                                                           std::string& strCriterio,
                                                                           std::string& strFiltro) {
    return Protege("cIMapConfiguracaoBalanca_ObterConfiguracao", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        cColecaoMetaDados::RegrasCriterio regras;
        // Has to be set before the search, which receives the rules along with the field, word and
        // filter.
        regras.SensivelCaixa = true;
        return BuscaPorCriterio(CamposPesquisa(), strCampo, strCriterio, strFiltro, regras,
                                std::string("SELECT * FROM ") + kTabela, nullptr, "pk_configuracao_balanca",
                                [](ado::Recordset& rs) {
                                    // Runs once per row found and makes a new object for it, so
                                    // the results share nothing with each other.
                                    auto b = std::make_shared<cDPConfiguracaoBalanca>();
                                    b->Codigo = campo::Longo(rs, "pk_configuracao_balanca");
                                    b->Descricao = campo::Texto(rs, "descricao");
                                    b->Modelo = campo::Longo(rs, "modelo");
                                    b->Porta = campo::Texto(rs, "porta");
                                    b->TaxaBps = campo::Longo(rs, "taxabps");
                                    return rt::ObjectPtr(b);
                                });
    });
}
