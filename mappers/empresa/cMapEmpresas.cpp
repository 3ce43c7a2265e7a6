/*
 * Turns rows of empresas, joined with empresa_adicional and the city name, into cDPEmpresas
 * objects and writes those objects back. One table of column descriptions drives the read, the
 * insert and the change, so a column is declared once and its flag decides whether a change
 * touches it. The public methods wrap the work: the reads go through kSelect and LeEmpresa, while
 * Salvar hands each item of the collection to PersisteDadosnaTabela inside one shared save. The
 * code of a new company is assigned just before its insert and reused for the second table and the
 * audit line.
 */
#include <mappers/empresa/cMapEmpresas.h>

#include <mappers/empresa/cMapEmpresaDataAt.h>
#include <mappers/frame/Campos.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <core/TransacaoPersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

#include <com/Registry.h>
#include <functional>
#include <vector>

// The ProgID by which com::CreateObjectAs finds this mapper. Callers hold it as a string, so
// changing it breaks them at run time and not when compiling.
COM_REGISTER_CLASS(cMapEmpresas, "Jarnel.cMapEmpresas");

namespace {

// One column of empresas: how it is read into the object and written from
// it, and whether a change writes it (the insert writes every one).
struct Coluna {
    // Used both as the field name in the recordset and as the column name in the SQL text. The
    // pointer is kept, not the characters, so it must point to a string literal or something that
    // lives equally long.
    const char* nome;
    bool alterada;
    // Copies the column from the current row into the object.
    std::function<void(cDPEmpresas&, ado::Recordset&)> le;
    // Gives the value as an SQL literal alone, with no name, equals sign or comma. The callers add
    // those, because an insert and a change need them in different places.
    std::function<std::string(cUtlGeral&, const cDPEmpresas&)> literal;
};

// M is deduced from the member. The lambdas capture the name pointer and the member pointer by
// value, so they stay usable after this function has returned.
template <class M>
Coluna Texto(const char* nome, bool alterada, M cDPEmpresas::*membro) {
    return {nome, alterada, [=](cDPEmpresas& e, ado::Recordset& rs) { e.*membro = campo::Texto(rs, nome); },
            [=](cUtlGeral& u, const cDPEmpresas& e) { return u.sqlTexto("", 1, "", rt::Variant(e.*membro)); }};
}
// For integer members and for those of an enum or narrower type. The value is read as a long and
// cast to the member's own type, and the way back goes through int32_t so that rt::Variant gets
// one numeric type whatever M is.
template <class M>
Coluna Numero(const char* nome, bool alterada, M cDPEmpresas::*membro) {
    return {nome, alterada,
            [=](cDPEmpresas& e, ado::Recordset& rs) { e.*membro = static_cast<M>(campo::Longo(rs, nome)); },
            [=](cUtlGeral& u, const cDPEmpresas& e) {
                return u.sqlNumero("", 1, "", rt::Variant(static_cast<int32_t>(e.*membro)));
            }};
}
// Goes through rt::Currency and not a double, so the four decimals of a rate such as 5.4321 come
// back unchanged.
Coluna Moeda(const char* nome, bool alterada, rt::Currency cDPEmpresas::*membro) {
    return {nome, alterada, [=](cDPEmpresas& e, ado::Recordset& rs) { e.*membro = campo::Moeda(rs, nome); },
            [=](cUtlGeral& u, const cDPEmpresas& e) { return u.sqlValor("", 1, "", rt::Variant(e.*membro)); }};
}
// A date that was never set is written as NULL: a new company saved without a backup date has NULL
// in backup.
Coluna Data(const char* nome, bool alterada, rt::Date cDPEmpresas::*membro) {
    return {nome, alterada, [=](cDPEmpresas& e, ado::Recordset& rs) { e.*membro = campo::Data(rs, nome); },
            [=](cUtlGeral& u, const cDPEmpresas& e) {
                // sqlData1 appends to the string it is given, unlike the functions used for the
                // other kinds, which return theirs. It therefore needs an empty string to start
                // from.
                std::string s;
                u.sqlData1(s, 1, "", rt::Variant(e.*membro));
                return s;
            }};
}

// The 60 columns of empresas in the order of the table.
const std::vector<Coluna>& Colunas() {
    using E = cDPEmpresas;
    // Built on the first call and shared from then on. A column marked false is written by the
    // insert but left out of the main update of a change, so a stale object cannot set it back:
    // with nota_fiscal 150 in the table and 1 in the object, 150 stays. The exceptions are
    // sequencia_central and central, which a change writes in a statement of their own. A new
    // column needs its entry here and a member in cDPEmpresas, nothing else in this mapper.
    static const std::vector<Coluna> colunas = {
        Numero("codigo", false, &E::Codigo),
        Texto("nome", true, &E::Nome),
        Texto("fantasia", true, &E::Fantasia),
        Texto("bairro", true, &E::Bairro),
        Texto("logradouro", true, &E::Logradouro),
        Texto("numero", true, &E::Numero),
        Texto("complemento", true, &E::Complemento),
        Texto("estado", true, &E::Estado),
        Texto("cep", true, &E::CEP),
        Texto("cgc", true, &E::Cgc),
        Texto("inscricao_estadual", true, &E::InscricaoEstadual),
        Texto("inscricao_municipal", true, &E::InscricaoMunicipal),
        Texto("inscricao_junta", true, &E::InscricaoJunta),
        Texto("pedido_industria", false, &E::PedidoIndustria),
        Numero("nota_fiscal", false, &E::NotaFiscal),
        Numero("modelo", true, &E::Modelo),
        Texto("contato", true, &E::Contato),
        Texto("telefone", true, &E::Telefone),
        Texto("fax", true, &E::Fax),
        Numero("serie", true, &E::Serie),
        Numero("orcamento", false, &E::Orcamento),
        Moeda("dolar", true, &E::Dolar),
        Texto("numero_ip", true, &E::NumeroIp),
        Numero("consumidor_final", false, &E::ConsumidorFinal),
        Texto("figura", true, &E::Figura),
        Texto("versao", true, &E::Versao),
        Numero("sequencia_central", false, &E::SequenciaCentral),  // the second update of a change
        Numero("central", false, &E::Central),
        Numero("super_simples", true, &E::TipoRegTributario),
        Numero("porta", true, &E::Porta),
        Numero("download", true, &E::Download),
        Texto("observacao", true, &E::Observacao),
        Texto("verifica_bd", true, &E::VerificaBd),
        Numero("nota_servico", true, &E::NotaServico),
        Numero("ultimo_contrato", false, &E::UltimoContrato),
        Moeda("perc_simples", true, &E::PercSimples),
        Data("verifica_estoque", true, &E::VerificaEstoque),
        Data("backup", true, &E::Backup),
        Texto("nota_fiscal_eletronica", true, &E::NotaFiscalEletronica),
        Numero("cod_cidade", true, &E::CodCidade),
        Texto("tipo_nfe", true, &E::TipoNFe),
        Numero("serie_nfe", true, &E::SerieNfe),
        Numero("numero_contingencia", true, &E::NumeroContingencia),
        Numero("pedido_consignacao", true, &E::PedidoConsignacao),
        Moeda("perc_iss_simples", true, &E::PercISSSimples),
        Texto("optante_tare", true, &E::OptanteTare),
        Texto("observacao_tare", true, &E::ObservacaoTare),
        Texto("modelo_nf_servico", false, &E::ModeloNfServico),
        Texto("serie_nf_servico", false, &E::SerieNfServico),
        Texto("observacao_cliente_tare", true, &E::ObservacaoClienteTare),
        Texto("email", true, &E::Email),
        Texto("site", true, &E::Site),
        Numero("regime_especial_tributacao", true, &E::regimeEspecialTributacao),
        Numero("nota_servico_eletronica", true, &E::NotaServicoEletronica),
        Numero("envia_cadastros", true, &E::EnviaCadastros),
        Numero("numeracao_rps", true, &E::NumeracaoRps),
        Numero("opt_sn", true, &E::Opt_SN),
        Numero("inccult", true, &E::IncCult),
        Texto("cmc", true, &E::CMC),
        Texto("codigo_tributacao_municipio", true, &E::CodigoTributacaoMunicipio),
    };
    return colunas;
}

// Both joins are LEFT, so a company without an empresa_adicional row, or with a cod_cidade that
// matches no city, is still returned. The aliases EM and CC are part of the contract with
// CamposPesquisa and with the conditions built below. There is no WHERE or ORDER BY, since the
// callers add their own.
constexpr const char* kSelect =
    "SELECT EM.*, CC.cidade, EA.codigo_cnae, EA.codigo_iest, EA.cod_incidencia_tributaria, "
    "EA.cod_apropriacao_credito, EA.atividade_empresa FROM empresas EM "
    "LEFT JOIN empresa_adicional EA ON EA.id_empresa = EM.codigo "
    "LEFT JOIN cadastro_cidades CC ON CC.codigo = EM.cod_cidade";

// Reads the row the recordset stands on and does not move it; the caller's loop does. Each call
// makes a new object. The update dates and ChaveColecao are not set here, only by
// ObtemDadosEmpresa.
std::shared_ptr<cDPEmpresas> LeEmpresa(ado::Recordset& rs) {
    auto e = std::make_shared<cDPEmpresas>();
    for (const auto& c : Colunas()) c.le(*e, rs);
    // These six come from the joined tables and so have no entry in Colunas(), which keeps them
    // out of the SQL written to empresas. When the join finds no city, NomeCidade is the empty
    // text.
    e->NomeCidade = campo::Texto(rs, "cidade");
    e->CodigoCNAE = campo::Longo(rs, "codigo_cnae");
    e->CodigoIest = campo::Texto(rs, "codigo_iest");
    e->CodIncidenciaTributaria = campo::Texto(rs, "cod_incidencia_tributaria");
    e->CodApropriacaoCredito = campo::Texto(rs, "cod_apropriacao_credito");
    e->AtividadeEmpresa = campo::Texto(rs, "atividade_empresa");
    return e;
}

}  // namespace

cMapEmpresas::cMapEmpresas() : cMapeador("cMapEmpresas", Nivel::Proprio) {}

// The caller's field name is only looked up in this list, and the SQL takes the expression stored
// beside it. A name that is not listed, such as "nome; DELETE FROM empresas", is therefore refused
// and never reaches the statement.
const cColecaoMetaDados& cMapEmpresas::CamposPesquisa() {
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Código", "EM.codigo", "empresas", eTipodeDados::Numerico, 0);
        c.Adicione("Razão Social", "EM.nome", "empresas", eTipodeDados::Alfanumerico, 1);
        c.Adicione("Nome Fantasia", "EM.fantasia", "empresas", eTipodeDados::Alfanumerico, 2);
        // Relies on the CC join of kSelect; a select without it could not be searched by this
        // field.
        c.Adicione("Cidade", "CC.cidade", "empresas", eTipodeDados::Alfanumerico, 3);
        // The column name itself, as the branch-cash import asks for the
        // other companies ("codigo", "Diferente", the logged-in company).
        c.Adicione("codigo", "EM.codigo", "empresas", eTipodeDados::Numerico, 4);
        c.Adicione("CNPJ", "EM.cgc", "empresas", eTipodeDados::Alfanumerico, 5);
        return c;
    }();
    return campos;
}

// False both when the query fails and when no company matches, so a caller cannot tell the two
// apart by the result alone.
bool cMapEmpresas::ObtemDadosEmpresa(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, uint8_t) {
    return Protege("cIMapCadEmpresas_ObtemDadosEmpresa", false, [&] {
        auto& dto = *dtoTelaConsulta;
        // A dto that names no code selects all companies; with Codigo "9" only company 9 is looked
        // for.
        auto condicao = CondicaoDaConsulta(dto, "EM.codigo");
        auto rs = Consulta(std::string(kSelect) + " WHERE " + condicao->Sql() + " ORDER BY EM.codigo");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        // All rows are read and the recordset is closed before the dates are fetched, because each
        // company then needs a query of its own.
        std::vector<std::shared_ptr<cDPEmpresas>> empresas;
        for (; !rs->Eof(); rs->MoveNext()) empresas.push_back(LeEmpresa(*rs));
        rs->Close();
        cMapEmpresaDataAt datas;
        auto colecao = dto.colecao();
        for (auto& e : empresas) {
            e->ChaveColecao = e->Codigo;
            // Having no dates counts as success here, so false means the read of the dates itself
            // went wrong and the whole consultation fails with it.
            if (!datas.ObtemDadosDataAtualizacoes(e)) return false;
            // The key is the code as text. An item is found by key with "3", while the number 3
            // asks for the third position.
            colecao->Add(rt::Variant(rt::ObjectPtr(e)), rt::Variant(std::to_string(e->Codigo)));
        }
        return true;
    });
}

// Only Codigo of the incoming object is used. On success the caller's pointer is replaced by a
// newly read object, so others who hold the old object do not see the new data. When the company
// is not found the pointer stays as it was.
bool cMapEmpresas::PreencheDPEmpresa(std::shared_ptr<cDPEmpresas>& cDPEmpresa) {
    return Protege("cIMapCadEmpresas_PreencheDPEmpresa", false, [&] {
        if (!cDPEmpresa) return false;
        auto achada = ObtemPorCodigo<cDPEmpresas>(
            std::to_string(cDPEmpresa->Codigo), false,
            [&](std::shared_ptr<dtoTelasConsulta>& dto) { return ObtemDadosEmpresa(dto, 0); });
        if (!achada) return false;
        cDPEmpresa = achada;
        return true;
    });
}

void cMapEmpresas::PreencheComboPesquisaEmpresa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapCadEmpresas_PreencheComboPesquisaEmpresa", 0, [&] {
        // A list of its own, separate from CamposPesquisa(): a field added there does not appear
        // in this combo.
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Nome", "EM.nome", "empresas", eTipodeDados::Alfanumerico},
                        {"Fantasia", "EM.fantasia", "empresas", eTipodeDados::Alfanumerico}});
        // Protege hands back a value of the type of its second argument, so the lambda returns one
        // although nobody uses it.
        return 0;
    });
}

// The companies found carry no update dates and no ChaveColecao, as the rows go through LeEmpresa
// only. The explicit return type lets the lambda match the empty collection pointer that Protege
// gives back on an error.
std::shared_ptr<rt::Collection> cMapEmpresas::ObterEmpresas(std::string& strCampo, std::string& strCriterio,
                                                             std::string& strFiltro) {
    return Protege("cIMapCadEmpresas_ObterEmpresas", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       cColecaoMetaDados::RegrasCriterio regras;
                       return BuscaPorCriterio(CamposPesquisa(), strCampo, strCriterio, strFiltro, regras, kSelect,
                                               nullptr, "EM.codigo",
                                               [](ado::Recordset& rs) { return rt::ObjectPtr(LeEmpresa(rs)); });
                   });
}

// Code 0 means that the company has none yet. Any other code is kept without asking whether it is
// taken; a duplicate shows up when the insert fails.
int32_t cMapEmpresas::BuscaProximpoIDEmpresa(const cDPEmpresas& empresa) {
    if (empresa.Codigo != 0) return empresa.Codigo;
    return ProximoCodigo("empresas", "codigo");
}

// Writes one company and leaves the transaction to Salvar. It stops at the first statement that
// fails and returns false, which makes the caller undo what was already written.
bool cMapEmpresas::PersisteDadosnaTabela(const std::shared_ptr<cDPEmpresas>& empresa, bool bolAlterar) {
    auto& e = *empresa;
    auto& u = Utl();
    std::string adicionalCampos = "id_empresa, codigo_cnae, codigo_iest, cod_incidencia_tributaria, "
                                  "cod_apropriacao_credito, atividade_empresa";
    // A lambda and not a ready string because the insert below assigns e.Codigo after this point.
    // Built here at once, the values of a new company would carry id_empresa 0.
    auto adicionalValores = [&] {
        // The values must follow the order of adicionalCampos. Each piece ends in a comma but the
        // last, which closes the list with an empty suffix.
        std::string v = u.sqlNumero("", 1, ", ", e.Codigo);
        u.sqlNumero1(v, 1, ", ", e.CodigoCNAE);
        u.sqlTexto1(v, 1, ", ", e.CodigoIest);
        u.sqlTexto1(v, 1, ", ", e.CodIncidenciaTributaria);
        u.sqlTexto1(v, 1, ", ", e.CodApropriacaoCredito);
        u.sqlTexto1(v, 1, "", e.AtividadeEmpresa);
        return v;
    };
    if (bolAlterar) {
        std::string campos;
        for (const auto& c : Colunas()) {
            if (!c.alterada) continue;
            if (!campos.empty()) campos += ", ";
            campos += std::string(c.nome) + " = " + c.literal(u, e);
        }
        // Shared by both updates of empresas below, so they hit the same row.
        const std::string onde = u.sqlNumero("", 2, "codigo = ", e.Codigo);
        if (!Gerente().AlterarRecordset("empresas", campos, onde, e.Codigo, false)) return false;
        // Company 0: this statement leaves no replication row.
        std::string replicacao = u.sqlNumero("", 2, "sequencia_central = ", e.SequenciaCentral);
        u.sqlNumero1(replicacao, 2, ", central = ", e.Central);
        if (!Gerente().AlterarRecordset("empresas", replicacao, onde, 0, false)) return false;

        const std::string ondeAdicional = u.sqlNumero("", 2, "id_empresa = ", e.Codigo);
        // A company may have no row in empresa_adicional yet, for example when it was inserted
        // directly. An UPDATE would then change nothing, so the row is looked for first and
        // inserted when absent.
        auto existe = Consulta("SELECT id_empresa FROM empresa_adicional WHERE " + ondeAdicional);
        if (!existe) return false;
        const bool temAdicional = !existe->Eof();
        existe->Close();
        if (temAdicional) {
            // Sets id_empresa to the value it already has. This gives the list a first item
            // without a comma, so that all pieces after it can begin with one.
            std::string adicional = u.sqlNumero("", 2, "id_empresa = ", e.Codigo);
            u.sqlNumero1(adicional, 2, ", codigo_cnae = ", e.CodigoCNAE);
            u.sqlTexto1(adicional, 2, ", codigo_iest = ", e.CodigoIest);
            u.sqlTexto1(adicional, 2, ", cod_incidencia_tributaria = ", e.CodIncidenciaTributaria);
            u.sqlTexto1(adicional, 2, ", cod_apropriacao_credito = ", e.CodApropriacaoCredito);
            u.sqlTexto1(adicional, 2, ", atividade_empresa = ", e.AtividadeEmpresa);
            if (!Gerente().AlterarRecordset("empresa_adicional", adicional, ondeAdicional, e.Codigo, false))
                return false;
        } else if (!Gerente().InserirRecordset("empresa_adicional", adicionalCampos, adicionalValores(), e.Codigo,
                                               false)) {
            return false;
        }
        // The audit line belongs to the save: if it cannot be written, the save fails too.
        return Audita("Alteração da Empresa " + e.Nome, "Cadastro de Empresa", e.Codigo);
    }

    // Must come before the value lists are built, as both tables and the audit line use the code.
    // It is written into the caller's object, which is how the caller learns the new number.
    e.Codigo = BuscaProximpoIDEmpresa(e);
    std::string campos, valores;
    // Names and values grow in the same pass, which keeps them in step. Here the flag alterada is
    // ignored, so codigo and the numbering columns get their first values.
    for (const auto& c : Colunas()) {
        if (!campos.empty()) {
            campos += ", ";
            valores += ", ";
        }
        campos += c.nome;
        valores += c.literal(u, e);
    }
    if (!Gerente().InserirRecordset("empresas", campos, valores, e.Codigo, false)) return false;
    if (!Gerente().InserirRecordset("empresa_adicional", adicionalCampos, adicionalValores(), e.Codigo, false))
        return false;
    return Audita("Inclusão da Empresa " + e.Nome, "Cadastro de Empresa", e.Codigo);
}

// bolAlterar applies to the whole collection: either all its companies are inserted or all are
// changed.
bool cMapEmpresas::Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, bool&) {
    if (!colColecao || colColecao->Count() == 0) {
        // Nothing to save: the save fails as a save that wrote nothing.
        Erros().Alerta("Inconsistência na atualização dos dados", 48);
        return false;
    }
    std::shared_ptr<cDPEmpresas> ultima;
    // One false from this lambda fails the whole save. If company 8 goes in and the next one has a
    // code already taken, company 8 is rolled back as well.
    const bool ok = SalvaColecao("cIMapCadEmpresas_Salvar", colColecao, [&](const rt::Variant& item) {
        auto empresa = item.AsObject<cDPEmpresas>();
        // An item that is empty or not a cDPEmpresas counts as a failure and is not skipped.
        if (!empresa || !PersisteDadosnaTabela(empresa, bolAlterar)) return false;
        ultima = empresa;
        return true;
    });
    if (!ok || !ultima) return false;
    // Reached only after the save has succeeded, so a rolled back change never becomes the shared
    // company.
    cGerentePrpsCompartilhadas prps;
    auto logada = prps.ObtenhaObjComo<cDPEmpresas>(PropriedadesCompartilhadas::CadEmpresa);
    // Compared by code and not by pointer, because the saved object is usually a different
    // instance from the shared one. Sharing it lets the rest of the program see the new data of
    // the logged-in company. Without a logged-in company nothing is shared.
    if (logada && logada->Codigo == ultima->Codigo) prps.CompartilharObj(PropriedadesCompartilhadas::CadEmpresa, ultima);
    return true;
}

bool cMapEmpresas::Excluir(int32_t& lngEmpresa, std::string& strNome) {
    return Protege("cIMapCadEmpresas_Excluir", false, [&] {
        // Any answer other than Yes returns false before a transaction is opened, so nothing is
        // touched or audited.
        if (Erros().Confirma("Confirma Exclusão do Registro?", 0) != 6) return false;
        // Undone on leaving the scope unless Confirma() was called, so each early return below
        // also takes back the deletes before it.
        TransacaoPersistencia transacao(Gerente());
        // The companion row goes first, so at no point does it stand without its company.
        if (!Gerente().DeleteSintetico("empresa_adicional", Utl().sqlNumero("", 2, "id_empresa = ", lngEmpresa),
                                       lngEmpresa, false, false))
            return false;
        if (!Gerente().DeleteSintetico("empresas", Utl().sqlNumero("", 2, "codigo = ", lngEmpresa), lngEmpresa, false,
                                       false))
            return false;
        // The leading spaces are part of the text stored in the log; a search of the log for this
        // screen name has to include them.
        if (!Audita("Exclusão da Empresa " + strNome, "   Cadastro de Empresa", lngEmpresa)) return false;
        // Comes after the audit, so that a deletion is never kept without its log line.
        transacao.Confirma();
        return true;
    });
}
