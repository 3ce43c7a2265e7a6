/*
 * Serves the lookup tables for client groups, countries and document types. Groups and document
 * types are read into a collection under their own code, while a country is fetched singly by its
 * identifier. Countries are also inserted here, with the outcome handed back in a cDPRetorno that
 * holds either the stored identifier or a message. The three classes share no state beyond what
 * they inherit from cMapeador.
 */
#include <mappers/pessoas/cMapCadastrosPessoa.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ChavesDadas.h>

#include <domain/cadastros/cDPPais.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/pessoas/cDPGrupoPessoa.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <core/TransacaoPersistencia.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <cctype>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapGrupoPessoa, "Jarnel.cMapGrupoPessoa");
COM_REGISTER_CLASS(cMapPais, "Jarnel.cMapPais");
COM_REGISTER_CLASS(cMapTipoDocumento, "Jarnel.cMapTipoDocumento");

cMapGrupoPessoa::cMapGrupoPessoa() : cMapeador("cMapGrupoPessoa", Nivel::Proprio) {}

bool cMapGrupoPessoa::ObtemDadosGrupoPessoa(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapGrupoPessoa_ObtemDadosGrupoPessoa", false, [&] {
        auto& dto = *dtoTelaConsulta;
        // The prefix GP is the alias given to grupo_clientes in the query below. The search fields
        // offered by PreencheComboPesquisaGrupoPessoa use it too, so renaming the alias means
        // changing all of these places.
        auto condicao = CondicaoDaConsulta(dto, "GP.codigo");
        return PreencheColecao("SELECT * FROM grupo_clientes GP", condicao, "GP.codigo", *dto.colecao(),
                               [&](ado::Recordset& rs, std::string& chave) {
                                   auto g = std::make_shared<cDPGrupoPessoa>();
                                   g->Codigo = campo::Longo(rs, "codigo");
                                   g->Descricao = campo::Texto(rs, "descricao");
                                   g->Empresa = campo::Longo(rs, "empresa");
                                   // The key goes back through the reference parameter and is the
                                   // group's code: group 15 is found under "15" wherever it stands
                                   // in the result.
                                   chave = std::to_string(g->Codigo);
                                   return rt::ObjectPtr(g);
                               });
    });
}

void cMapGrupoPessoa::PreencheComboPesquisaGrupoPessoa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapGrupoPessoa_PreencheComboPesquisaGrupoPessoa", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Descrição", "GP.descricao", "grupo", eTipodeDados::Alfanumerico},
                        {"Código", "GP.codigo", "grupo", eTipodeDados::Alfanumerico}});
        // The method itself returns nothing; the 0 only gives Protege a value to pass on.
        return 0;
    });
}

cMapPais::cMapPais() : cMapeador("cMapPais", Nivel::Nenhum) {}

// Returns null both when the query yields no recordset and when no country has the identifier, so
// the caller has to test the result and cannot tell the two cases apart.
std::shared_ptr<cDPPais> cMapPais::ObterPais(int32_t& lngIdentificador) {
    return Protege("cIMapPais_ObterPais", std::shared_ptr<cDPPais>(), [&]() -> std::shared_ptr<cDPPais> {
        auto rs = Consulta(Utl().sqlNumero("SELECT pk_pais, nome_pais, codigo_bacen FROM tb_pais WHERE ", 2,
                                           "pk_pais = ", lngIdentificador));
        if (!rs) return nullptr;
        std::shared_ptr<cDPPais> primeiro;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto p = std::make_shared<cDPPais>();
            p->Identificador = campo::Longo(*rs, "pk_pais");
            p->NomePais = campo::Texto(*rs, "nome_pais");
            p->CodigoBacen = campo::Longo(*rs, "codigo_bacen");
            // The loop runs through all rows, but the first one found is the one returned.
            if (!primeiro) primeiro = p;
        }
        rs->Close();
        return primeiro;
    });
}

std::shared_ptr<cDPRetorno> cMapPais::Salvar(std::shared_ptr<cDPPais>& DPPais) {
    auto retorno = std::make_shared<cDPRetorno>();
    ChavesDadas chaves;
    // Notes the identifier as it came in, before ProximoCodigo can replace it. If a country
    // arrives with 0, is given 31 and the insert fails, it goes back to 0. Left at 31, the next
    // attempt would take the branch for identifiers that were already filled in.
    chaves.Guarda(DPPais->Identificador);
    // Declared outside the lambda because the message at the end needs it to tell a refused
    // duplicate from other failures.
    bool jaCadastrado = false;
    const bool ok = Protege("cIMapPais_Salvar", false, [&] {
        auto& p = *DPPais;
        // The next identifier and the insert in one unit, so that no other
        // workstation takes the same identifier in between; a save that
        // rolls back gives it back, so the next one takes a free one.
        TransacaoPersistencia transacao(Gerente());
        // Zero marks a country without an identifier yet; another value is taken as the caller's
        // choice and checked for being free.
        if (p.Identificador == 0) {
            p.Identificador = ProximoCodigo("tb_pais", "pk_pais");
        } else {
            // The screen only inserts: a country already stored under the
            // identifier shown (saved a second time) is refused and kept.
            auto rs = Consulta(Utl().sqlNumero("SELECT pk_pais FROM tb_pais WHERE ", 2, "pk_pais = ", p.Identificador));
            if (!rs) return false;
            jaCadastrado = !rs->Eof();
            rs->Close();
            // Leaving here skips both Confirma calls, as each failing path does, so neither the
            // transaction nor the identifier is confirmed.
            if (jaCadastrado) return false;
        }
        // The order of the values must match the column list of the insert: pk_pais, nome_pais,
        // codigo_bacen.
        std::string valores = Utl().sqlNumero("", 1, ", ", p.Identificador);
        Utl().sqlTexto1(valores, 1, ", ", p.NomePais);
        Utl().sqlNumero1(valores, 1, "", p.CodigoBacen);
        if (!Gerente().InserirRecordset("tb_pais", "pk_pais, nome_pais, codigo_bacen", valores, EmpresaLogada(), false))
            return false;
        // The transaction is confirmed before the identifier. The other way round, a failing
        // commit would leave the object with an identifier that no stored row has.
        transacao.Confirma();
        chaves.Confirma();
        return true;
    });
    retorno->Resultado = ok;
    if (ok)
        retorno->CodigoRegistro = DPPais->Identificador;
    else
        retorno->Mensagem = jaCadastrado ? "País já cadastrado com o código " + std::to_string(DPPais->Identificador) + "!"
                                         : "Houve um problema ao inserir o País!";
    return retorno;
}

cMapTipoDocumento::cMapTipoDocumento() : cMapeador("cMapTipoDocumento", Nivel::Proprio) {}

// Removes one prefix of exactly two digits and a hyphen: "05-Boleto" becomes "Boleto", while
// "5-Boleto" and "123-Boleto" stay whole. The prefix is tested before trimming, so a leading space
// keeps it in place. Trimming comes before the cut, so outer spaces do not use up the 100
// characters.
std::string cMapTipoDocumento::DescricaoSemPrefixo(const std::string& strDescricao) {
    std::string texto = strDescricao;
    // The length test comes first because it guards the three index reads. The casts are needed
    // since isdigit is undefined for negative values, which accented letters can have where char
    // is signed.
    if (texto.size() >= 3 && texto[2] == '-' && std::isdigit(static_cast<unsigned char>(texto[0])) &&
        std::isdigit(static_cast<unsigned char>(texto[1])))
        texto = texto.substr(3);
    return rt::Left(rt::Trim(texto), 100);
}

bool cMapTipoDocumento::ObtenhaDados(std::shared_ptr<rt::Collection>& colColecao, int32_t lngPKCodigo) {
    return Protege("cIMapTipoDocumento_ObtenhaDados", false, [&] {
        // A positive code selects one document type. Zero or a negative code selects all those
        // above 0, so a row stored with code 0 is never returned.
        const std::string onde = lngPKCodigo > 0 ? Utl().sqlNumero("", 2, "codigo = ", lngPKCodigo) : "codigo > 0";
        auto rs = Consulta("SELECT * FROM tipo_documento TP WHERE " + onde + " ORDER BY codigo");
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto t = std::make_shared<cDPTipoDocumento>();
            t->Empresa = std::to_string(campo::Longo(*rs, "empresa"));
            t->Codigo = campo::Longo(*rs, "codigo");
            t->ChaveColecao = t->Codigo;
            t->VendaVista = campo::Longo(*rs, "venda_vista");
            t->InfluenciaComissao = static_cast<int16_t>(campo::Longo(*rs, "influencia_comissao"));
            t->Atualizacarteira = static_cast<int16_t>(campo::Longo(*rs, "atualizacarteira"));
            t->DocumentoVenda = static_cast<int16_t>(campo::Longo(*rs, "documento_venda"));
            t->tipo = static_cast<TipoDocumento>(campo::Longo(*rs, "tipo"));
            t->Descricao(DescricaoSemPrefixo(campo::Texto(*rs, "descricao")));
            // Key and ChaveColecao are both the document type's code. The collection must come
            // from the caller, as none is created here, and a query without rows leaves it as it
            // was and still returns true.
            colColecao->Add(rt::Variant(rt::ObjectPtr(t)), rt::Variant(std::to_string(t->Codigo)));
        }
        rs->Close();
        return true;
    });
}
