/*
 * Reads and writes client records: it turns rows of the cliente table into cDPCliente objects,
 * saves the billing form and the additional parameters, works out credit and feeds the client
 * report. Lookups by code and by condition go through ObtemDadoCliente to ObtemCliente, the single
 * place where a full client is filled, and the billing selection joins that path with its own
 * condition. The report has two ways out, a ready collection and rows made on demand, which share
 * SqlDaListagem for the statement and PessoaDaLinha for the row. The entry points run their bodies
 * through Protege, giving it a label and a value of their return type. Conditions from callers
 * have their columns checked against lists kept here before they become SQL.
 */
#include <mappers/clientes/cMapCliente.h>

#include <core/VariasLojas.h>

#include <mappers/configuracao/cMapPlanoConta.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>

#include <domain/financeiro/cDPTituloCredito.h>
#include <domain/listagens/dtoTelaFaturamentoCliente.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPEmail.h>
#include <domain/pessoas/cDPParametrosAdicionaisCliente.h>
#include <domain/relatorios/dtoRelatorioPessoa.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

// The text is the name the class is registered under, so code that creates the mapper by name
// depends on it staying as it is.
COM_REGISTER_CLASS(cMapCliente, "Jarnel.cMapCliente");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// One list serves two purposes: PreencheComboPesquisaCliente offers these fields for searching,
// and ObtemDadoCliente accepts conditions on their columns. A field added here is therefore both
// shown and permitted, and its column must use an alias that exists in kSelectCliente.
const std::vector<cMapeador::CampoPesquisa>& Campos() {
    static const std::vector<cMapeador::CampoPesquisa> campos = {
        {"Razão Social", "CL.razao_social", "cliente", eTipodeDados::Alfanumerico},
        {"Nome Fantasia", "CL.nome_fantasia", "funcionario", eTipodeDados::Alfanumerico},
        {"Cidade", "CC.cidade", "cadastro_cidade", eTipodeDados::Alfanumerico},
        {"Bairro", "CL.bairro", "cliente", eTipodeDados::Alfanumerico},
        {"CPF/CNPJ", "CL.cgc", "cliente", eTipodeDados::Alfanumerico},
        {"Código", "CL.codigo", "cliente", eTipodeDados::Numerico},
        {"CID", "CL.cid", "cliente", eTipodeDados::Numerico},
        {"Telefone", "CL.telefone", "cliente", eTipodeDados::Alfanumerico},
    };
    return campos;
}

// The select behind the lookup and the billing-form selection. The joined
// names come under the names the fill reads (the client row keeps copies of
// some of them, which are not read).
constexpr const char* kSelectCliente =
    "SELECT CL.codigo, CL.conta_contabil, CL.razao_social, CL.cgc, CL.inscricao_estadual, CL.inativo, "
    "CL.identidade, CL.pessoa, CL.telefone, CL.fax, CL.endereco, CL.bairro, CL.codigo_cidade, CC.cidade, CL.uf, "
    "CL.cep, CL.email, CL.juros, CL.multa, CL.codigo_vendedor, FU.nome AS nome_vendedor, CL.nome_fantasia, "
    "CL.codigo_rota, CRO.descricao AS nome_rota, CL.codigo_grupo_cliente, GC.descricao AS nome_grupo_cliente, "
    "CL.codigo_regiao, CR.descricao AS nome_regiao, CL.endereco_cobranca, CL.bairro_cobranca, CL.cidade_cobranca, "
    "CL.uf_cobranca, CL.caixa_postal_cobranca, CL.cep_cobranca, CL.telefone_cobranca, CL.data_nascimento, "
    "CL.contatos, CL.obs_restricao, CL.site "
    "FROM cliente CL "
    "LEFT JOIN funcionario FU ON FU.codigo = CL.codigo_vendedor "
    "LEFT JOIN grupo_clientes GC ON GC.codigo = CL.codigo_grupo_cliente "
    "LEFT JOIN cadastro_cidades CC ON CC.codigo = CL.codigo_cidade "
    "LEFT JOIN cadastro_regioes CR ON CR.codigo = CL.codigo_regiao "
    "LEFT JOIN cadastro_rotas CRO ON CRO.codigo = CL.codigo_rota";

// The columns of the client listing's tables its condition may name.
const std::vector<std::string>& ColunasDaListagem() {
    // Built once, on the first call, and shared afterwards; C++ makes the initialisation of a
    // local static thread-safe. Returning a reference to it is fine because it lives until the
    // program ends.
    static const std::vector<std::string> colunas = [] {
        std::vector<std::string> c;
        // The CL. prefix is added in the loop, so "cgc" is listed as "CL.cgc". Some columns here,
        // such as limite_credito and data_cadastro, are not selected by the listing: they can be
        // filtered on without being printed.
        for (const char* cl :
             {"codigo", "cid", "razao_social", "nome_fantasia", "cgc", "inscricao_estadual", "inativo", "identidade",
              "pessoa", "telefone", "fax", "telefone_dados", "endereco", "bairro", "uf", "cep", "email",
              "codigo_vendedor", "codigo_rota", "codigo_grupo_cliente", "codigo_cidade", "codigo_regiao",
              "telefone_cobranca", "cidade_cobranca", "endereco_cobranca", "bairro_cobranca", "uf_cobranca",
              "cep_cobranca", "caixa_postal_cobranca", "fax_cobranca", "fone1_cobranca", "obs_restricao",
              "reducao_icms", "site", "data_nascimento", "contatos", "ponto_referencia", "ponto_referencia_1",
              "atacado_varejo", "data_cadastro", "limite_credito", "fk_formafaturamento"})
            c.push_back(std::string("CL.") + cl);
        // Columns of the joined tables, written with the aliases of the FROM in SqlDaListagem.
        // Renaming an alias there means changing it here too, or conditions on it stop matching
        // the statement.
        for (const char* outra :
             {"FU.codigo", "FU.nome", "GC.codigo", "GC.descricao", "CC.codigo", "CC.cidade", "CC.estado", "CR.codigo",
              "CR.descricao", "CRO.codigo", "CRO.descricao", "GPC.fk_cliente", "GPC.fk_grupo_personalizado",
              "GP.pk_grupo_personalizado", "GP.fk_grupo_personalizado_tipo", "GP.nome_grupo_personalizado",
              "GPT.pk_grupo_personalizado_tipo", "GPT.nome_tipo_grupo_personalizado"})
            c.emplace_back(outra);
        return c;
    }();
    return colunas;
}
// Columns of the activity tables, kept apart because SqlDaListagem joins those tables only on
// request. A condition naming CA.codigo without the joins would refer to an alias the statement
// does not have.
const std::vector<std::string>& ColunasDasAtividades() {
    static const std::vector<std::string> colunas = {"CASC.codigo_cliente", "CASC.codigo_atividade",
                                                     "CASC.codigo_subatividades", "CA.codigo", "CA.descricao",
                                                     "CS.codigo", "CS.descricao"};
    return colunas;
}

}  // namespace

cMapCliente::cMapCliente() : cMapeador("cMapCliente", Nivel::Proprio) {}

// Entry point for lookups by condition, also used by PreencheDPCliente and ObterCliente for a
// single code. The clients found are put in the collection of the dto itself, so the caller reads
// them from there and the return value only tells how the fill went.
bool cMapCliente::ObtemDadoCliente(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return Protege("cIMapCliente_ObtemDadoCliente", false, [&] {
        auto& dto = *dtoTelaCons;
        // The check comes before any SQL is built from the condition. CL.inativo is added by hand
        // because it is a legitimate filter but not one of the search fields in Campos(). A
        // missing or empty condition has no columns to check.
        if (dto.Condicao && !dto.Condicao->Vazia()) ExigeColunasProprias(*dto.Condicao, Campos(), {"CL.inativo"});
        // Receives the code and inactive columns by name, since the base class builds the
        // condition and does not know this table's aliases.
        auto condicao = CondicaoDaConsulta(dto, "CL.codigo", "CL.inativo");
        return ObtemCliente(*dto.colecao(), condicao);
    });
}

// Runs kSelectCliente with the given condition and fills one cDPCliente per row. It does not check
// the condition's columns: ObtemDadoCliente has done so for callers' conditions, and
// MontaConsultaFormaFaturamentoCliente writes its columns as literals. A new caller that passes a
// foreign condition must check it first.
bool cMapCliente::ObtemCliente(rt::Collection& colecao, const std::shared_ptr<const cCondicao>& condicao) {
    auto& u = Utl();
    // TrataNulos with its date switch off: a Null is 0, the text "0".
    auto texto = [&u](ado::Recordset& rs, std::string_view coluna) { return rt::CStr(u.TrataNulos(rs(coluna), false)); };
    // Codes go through the same null rule before CLng, so a client without a seller, route, group
    // or region gets code 0 there.
    auto numero = [&u](ado::Recordset& rs, std::string_view coluna) { return rt::CLng(u.TrataNulos(rs(coluna), false)); };
    // PreencheColecao is handed a function that builds the object for a row and sets chave, the
    // key that goes with it. The empty text is the argument between the condition and the
    // collection.
    return PreencheColecao(kSelectCliente, condicao, "", colecao, [&](ado::Recordset& rs, std::string& chave) {
        auto c = std::make_shared<cDPCliente>();
        auto p = c->DPPessoa();
        c->Codigo = numero(rs, "codigo");
        // The client and its person hold the same code in two objects; both are set so that code
        // holding just the person can still identify the client.
        p->Codigo = c->Codigo;
        c->ContaContabil = texto(rs, "conta_contabil");
        p->RazaoSocial = texto(rs, "razao_social");
        p->CNPJ(texto(rs, "cgc"));
        p->InscricaoEstadual = texto(rs, "inscricao_estadual");
        // The inativo column is copied as it stands, not inverted: a row with inativo = 0, the
        // value the billing selection filters on, gives 0 here.
        p->Ativo = static_cast<uint8_t>(campo::Longo(rs, "inativo"));
        p->Identidade = texto(rs, "identidade");
        p->TipoPessoa = static_cast<eTipoPessoa>(campo::Longo(rs, "pessoa"));
        // Telephone, fax and trade name are read with campo::Texto and not with the local texto,
        // so they do not follow the rule that turns a Null into the text "0".
        p->Telefone(campo::Texto(rs, "telefone"));
        p->Fax(campo::Texto(rs, "fax"));
        p->Endereco = texto(rs, "endereco");
        p->Bairro = texto(rs, "bairro");
        auto cidade = p->DPCidade();
        cidade->Codigo = numero(rs, "codigo_cidade");
        cidade->Descricao = texto(rs, "cidade");
        // The state comes from the client's own uf column, while the city name comes from the
        // joined city table. The billing selection filters on CC.estado, so the state shown and
        // the state filtered on are different columns.
        cidade->Estado = texto(rs, "uf");
        cidade->CEP(texto(rs, "cep"));
        p->Email = texto(rs, "email");
        p->PercJurosFin = campo::Duplo(rs, "juros");
        p->PercMultaFin = campo::Moeda(rs, "multa");
        auto vendedor = c->DPFuncionario();
        vendedor->Codigo = numero(rs, "codigo_vendedor");
        // The seller's name is stored in the person inside the employee object, because that is
        // where names live for clients and employees alike.
        vendedor->DPPessoa()->RazaoSocial = texto(rs, "nome_vendedor");
        p->NomeFantasia = campo::Texto(rs, "nome_fantasia");
        p->DPRota()->Codigo = numero(rs, "codigo_rota");
        p->DPRota()->Descricao = texto(rs, "nome_rota");
        p->DPGrupoPessoa()->Codigo = numero(rs, "codigo_grupo_cliente");
        p->DPGrupoPessoa()->Descricao = texto(rs, "nome_grupo_cliente");
        p->DPRegiao()->Codigo = numero(rs, "codigo_regiao");
        p->DPRegiao()->Descricao = texto(rs, "nome_regiao");
        p->EnderecoCobranca = texto(rs, "endereco_cobranca");
        p->BairroCobranca = texto(rs, "bairro_cobranca");
        p->CidadeCobranca = texto(rs, "cidade_cobranca");
        p->EstadoCobranca = texto(rs, "uf_cobranca");
        p->CaixaPostalCobranca = texto(rs, "caixa_postal_cobranca");
        // The mask adds the punctuation to the stored digits: "74000123" becomes "74.000-123". The
        // main postcode above is handed to its setter without a mask.
        p->CepCobranca = rt::Format(rt::Variant(texto(rs, "cep_cobranca")), "@@.@@@-@@@");
        p->TelefoneCobranca = texto(rs, "telefone_cobranca");
        p->DataNascimento = campo::Data(rs, "data_nascimento");  // a Null is the date 0, 30/12/1899
        p->Contato = texto(rs, "contatos");
        p->Observacoes = texto(rs, "obs_restricao");
        p->Site = texto(rs, "site");
        // The client code is the collection key, so an entry can be found by code. The joins of
        // kSelectCliente look tables up by their codigo, so a client gives one row as long as
        // those codes are unique.
        chave = std::to_string(c->Codigo);
        return rt::ObjectPtr(c);
    });
}

// Takes the code from the object passed in and, when a client is found, makes the caller's pointer
// point to a newly filled object. The old object is not updated, so other holders of it keep the
// old data. When nothing is found the pointer stays as it was and the answer is false.
bool cMapCliente::PreencheDPCliente(std::shared_ptr<cDPCliente>& DPCliente, bool bolBuscaInativo) {
    return Protege("cIMapCliente_PreencheDPCliente", false, [&] {
        if (!DPCliente) return false;
        // ObtemPorCodigo does the search by code through the function it receives, which sends it
        // down the same path as an ordinary lookup. bolBuscaInativo is passed on unchanged.
        auto achado = ObtemPorCodigo<cDPCliente>(std::to_string(DPCliente->Codigo), bolBuscaInativo,
                                                 [&](std::shared_ptr<dtoTelasConsulta>& dto) { return ObtemDadoCliente(dto); });
        if (!achado) return false;
        DPCliente = achado;
        return true;
    });
}

// Same search as PreencheDPCliente, but it returns the client instead of replacing the caller's
// object, and it passes true for the inactive switch where the other method lets the caller
// choose.
std::shared_ptr<cDPCliente> cMapCliente::ObterCliente(int32_t& lngCodigo) {
    return Protege("cIMapCliente_ObterCliente", std::shared_ptr<cDPCliente>(), [&] {
        return ObtemPorCodigo<cDPCliente>(std::to_string(lngCodigo), true,
                                          [&](std::shared_ptr<dtoTelasConsulta>& dto) { return ObtemDadoCliente(dto); });
    });
}

void cMapCliente::PreencheComboPesquisaCliente(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    // The method returns nothing, but Protege works with a value, so a 0 is passed in and returned
    // just to satisfy it.
    Protege("cIMapCliente_PreencheComboPesquisaCliente", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, Campos());
        return 0;
    });
}

// Saves a single column, fk_formafaturamento, for each client in the collection; other changes
// made to the objects are not written. It updates existing clients and never inserts, which is why
// the bolAlterar switch has no use here.
bool cMapCliente::Salvar(std::shared_ptr<rt::Collection>& colColecao, bool /*bolAlterar*/) {
    return SalvaColecao("cIMapCliente_Salvar", colColecao, [&](const rt::Variant& elemento) {
        auto c = elemento.AsObject<cDPCliente>();
        // An element that is not a client answers false for that element before anything is
        // written for it.
        if (!c) return false;
        auto p = c->DPPessoa();
        auto& u = Utl();
        // AlterarRecordset answers False when no row changed: a code that
        // does not exist fails the save.
        if (!Gerente().AlterarRecordset("cliente", u.sqlNumero("", 2, "fk_formafaturamento = ", c->CodFormaFaturamento),
                                        u.sqlNumero("", 2, "codigo = ", c->Codigo), p->Empresa, false))
            return false;
        // The audit entry is written after the update has succeeded, so a refused change leaves no
        // trace of having happened. Its answer becomes the answer for the element, which means a
        // failed audit also counts as a failed save.
        return Audita("Alteração Cadastro de Cliente " + p->RazaoSocial, "Atualiza forma de faturamento - Cliente",
                      p->Empresa);
    });
}

// Replaces the client's row in cliente_parametros by deleting it and inserting a new one, so the
// same call serves the first save and later ones. Of the object's fields only
// MostrarUnPrincipalNota is stored; the others read by ObterParametrosAdicionais belong to the
// cliente table and are not touched here.
bool cMapCliente::InserirParametrosAdicionais(std::shared_ptr<cDPParametrosAdicionaisCliente>& cDPParametros) {
    return Protege("cIMapCliente_InserirParametrosAdicionais", false, [&] {
        if (!cDPParametros) return false;
        auto& par = *cDPParametros;
        auto& u = Utl();
        // The answer of the delete is not used, since on a first save there is no old row to
        // remove. The delete has to come before the insert, or the client would have two rows and
        // the reader would take whichever came first.
        Gerente().DeleteSintetico("cliente_parametros", u.sqlNumero("", 2, "fk_cliente = ", par.CodigoCliente),
                                  par.CodigoEmpresa, false, false);
        return Gerente().InserirRecordset("cliente_parametros", "fk_cliente, mostrar_un_principal_nota",
                                          std::to_string(par.CodigoCliente) + ", " +
                                              (par.MostrarUnPrincipalNota ? "True" : "False"),
                                          par.CodigoEmpresa, false);
    });
}

// Gathers the parameters from two tables: the printing switch from cliente_parametros and the tax
// fields from cliente. The two reads are independent. A half without a cursor or without a row
// keeps the values the new object started with, so a client that never had parameters saved still
// gets an object.
std::shared_ptr<cDPParametrosAdicionaisCliente> cMapCliente::ObterParametrosAdicionais(int32_t& lngCodigoCliente) {
    return Protege("cIMapCliente_ObterParametrosAdicionais", std::shared_ptr<cDPParametrosAdicionaisCliente>(), [&] {
        auto par = std::make_shared<cDPParametrosAdicionaisCliente>();
        par->CodigoCliente = lngCodigoCliente;
        auto& u = Utl();
        if (auto rs = Consulta(u.sqlNumero("SELECT mostrar_un_principal_nota FROM cliente_parametros WHERE ", 2,
                                           "fk_cliente = ", lngCodigoCliente))) {
            if (!rs->Eof()) par->MostrarUnPrincipalNota = campo::Logico(*rs, "mostrar_un_principal_nota");
            rs->Close();
        }
        if (auto rs = Consulta(u.sqlNumero("SELECT desconto_piscofins, suframa, codigo_suframa FROM cliente WHERE ", 2,
                                           "codigo = ", lngCodigoCliente),
                               1)) {
            if (!rs->Eof()) {
                // The column is a number and the field a switch: zero becomes false and other
                // values true. Suframa below follows the same rule.
                par->Reide = campo::Longo(*rs, "desconto_piscofins") != 0;
                par->Suframa = campo::Longo(*rs, "suframa") != 0;
                par->CodigoSuframa = campo::Texto(*rs, "codigo_suframa");
            }
            rs->Close();
        }
        return par;
    });
}

// Removes the cliente_parametros row and returns the delete's own answer, unlike
// InserirParametrosAdicionais, which ignores it. The tax fields remain in cliente, so
// ObterParametrosAdicionais still returns them afterwards.
bool cMapCliente::ExcluirParametrosAdicionais(int32_t& lngCodigoCliente, int32_t& lngCodigoEmpresa) {
    return Protege("cIMapCliente_ExcluirParametrosAdicionais", false, [&] {
        return Gerente().DeleteSintetico("cliente_parametros", Utl().sqlNumero("", 2, "fk_cliente = ", lngCodigoCliente),
                                         lngCodigoEmpresa, false, false);
    });
}

// Joins the client's e-mail addresses into one comma-separated text. The text is empty both when
// the client has none and when the query gives no cursor.
std::string cMapCliente::ObterEmailsCliente(int32_t& lngCodigoCliente) {
    return Protege("cIMapCliente_ObterEmailsCliente", std::string(), [&] {
        auto rs = Consulta(Utl().sqlNumero(
            "SELECT E.email FROM tb_email_cliente EC INNER JOIN tb_email E ON E.pk_email = EC.fk_email WHERE ", 2,
            "EC.fk_cliente = ", lngCodigoCliente));
        std::string emails;
        if (!rs) return emails;
        for (; !rs->Eof(); rs->MoveNext()) {
            // The comma goes in front of an address when there is already text, so the result
            // neither begins nor ends with one: three addresses give two commas.
            if (!emails.empty()) emails += ",";
            emails += campo::Texto(*rs, "email");
        }
        rs->Close();
        return emails;
    });
}

// Returns the same addresses as ObterEmailsCliente, but as cDPEmail objects with their type and
// description. The result is a null pointer, not an empty collection, when the client has no
// e-mails, so callers must test it before iterating. The extra join to cliente leaves out links
// whose client no longer exists.
std::shared_ptr<rt::Collection> cMapCliente::obtenhaEmailsCliente(int32_t& lngCodigoCliente) {
    return Protege("cIMapCliente_obtenhaEmailsCliente", std::shared_ptr<rt::Collection>(), [&] {
        auto rs = Consulta(Utl().sqlNumero(
            "SELECT em.pk_email, em.email, em.descricao, em.recebe_documentos, em.tipo_email FROM tb_email em "
            "INNER JOIN tb_email_cliente emc ON emc.fk_email = em.pk_email "
            "INNER JOIN cliente cl ON cl.codigo = emc.fk_cliente WHERE ",
            2, "cl.codigo = ", lngCodigoCliente));
        if (!rs) return std::shared_ptr<rt::Collection>();
        if (rs->Eof()) {
            rs->Close();
            return std::shared_ptr<rt::Collection>();
        }
        // The objects are keyed by position, not by pk_email, so a caller looking for one e-mail
        // has to go through the collection.
        return ColecaoPorPosicao(*rs, [](ado::Recordset& r) -> rt::ObjectPtr {
            auto e = std::make_shared<cDPEmail>();
            e->Identificador = campo::Duplo(r, "pk_email");
            e->Email = campo::Texto(r, "email");
            e->RecebeDocumento = static_cast<uint8_t>(campo::Longo(r, "recebe_documentos"));
            e->TipoEmail = static_cast<int16_t>(campo::Longo(r, "tipo_email"));
            e->DescricaoEmail = campo::Texto(r, "descricao");
            return e;
        });
    });
}

// Tells whether the client has a credit balance in the given company, using the same document type
// 12 as ObterTitulosCredito. It looks at the total and not at single titles: balances of 80 and
// -80 add up to 0 and answer false.
bool cMapCliente::VerificarExistenciaSaldoCredito(int32_t& lngCodigo, int32_t& lngEmpresa) {
    return Protege("cIMapCliente_VerificarExistenciaSaldoCredito", false, [&] {
        auto& u = Utl();
        std::string sql = u.sqlNumero("SELECT SUM(saldo) AS total FROM duplicata_receber WHERE tipo_de_documento = 12",
                                      2, " AND codigo_do_cliente = ", lngCodigo);
        // sqlNumero1 appends to the statement it is given, where sqlNumero returns a new text.
        u.sqlNumero1(sql, 2, " AND empresa = ", lngEmpresa);
        auto rs = Consulta(sql);
        if (!rs) return false;
        // A SUM without GROUP BY returns one row even when no title matches, with total Null. Eof
        // alone would therefore not tell that there is no credit; the comparison with a zero
        // Currency decides.
        const bool temSaldo = !rs->Eof() && campo::Moeda(*rs, "total") > rt::Currency();
        rs->Close();
        return temSaldo;
    });
}

// Reads the codes of the company's document types that are flagged to stay out of the credit
// limit. ObterDocumentosComLimiteCredito returns them as text and ObterCreditoRestante uses them
// to leave titles out of its sum.
std::vector<int32_t> cMapCliente::DocumentosQueIgnoramLimite(int32_t empresa) {
    std::vector<int32_t> codigos;
    auto rs = Consulta(Utl().sqlNumero("SELECT codigo FROM tipo_documento WHERE ignora_limite_credito = 1", 2,
                                       " AND empresa = ", empresa));
    // It raises instead of returning an empty list, because an empty list means that no type is
    // excluded. The open balance would then include documents that should not count, and the
    // remaining credit would look like a valid figure.
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler os tipos de documento.");
    for (; !rs->Eof(); rs->MoveNext()) codigos.push_back(campo::Longo(*rs, "codigo"));
    rs->Close();
    return codigos;
}

namespace {
// "3,5"; "-1" when none.
std::string ListaDeCodigos(const std::vector<int32_t>& codigos) {
    // The list is placed inside NOT IN (...), and empty parentheses are not valid SQL. With "-1"
    // the statement stays valid and excludes nothing, provided no document type has that code.
    if (codigos.empty()) return "-1";
    std::string lista;
    for (int32_t c : codigos) lista += (lista.empty() ? "" : ",") + std::to_string(c);
    return lista;
}
}  // namespace

// Returns the codes of the types whose ignora_limite_credito is 1, that is, the ones that
// ObterCreditoRestante leaves out, as a text such as "3,5". With no such type the result is "-1"
// and not an empty text.
std::string cMapCliente::ObterDocumentosComLimiteCredito(int32_t& lngEmpresa) {
    return Protege("cIMapCliente_ObterDocumentosComLimiteCredito", std::string(),
                   [&] { return ListaDeCodigos(DocumentosQueIgnoramLimite(lngEmpresa)); });
}

// Remaining credit is the client's limite_credito minus the sum of the open balances of the
// document types that count. With a limit of 1000 and balances of 300 and 150 it gives 550; with
// balances of 1200 it gives -200, since the result is not cut at zero. Failed reads raise, so they
// cannot pass for a real figure.
double cMapCliente::ObterCreditoRestante(int32_t& lngCodigo, int32_t& lngEmpresa) {
    return Protege("cIMapCliente_ObterCreditoRestante", 0.0, [&] {
        auto& u = Utl();
        double limite = 0;
        auto rs = Consulta(u.sqlNumero("SELECT limite_credito FROM cliente WHERE ", 2, "codigo = ", lngCodigo), 1);
        if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler o limite de crédito.");
        // A client that is not found keeps the limit at 0, so whatever is open makes the result
        // negative.
        if (!rs->Eof()) limite = campo::Duplo(*rs, "limite_credito");
        rs->Close();
        // The list holds numbers read from the database, never caller text.
        std::string sql = MarcaVariasLojas(VariasLojas::CreditoDoCliente) +
                          "SELECT SUM(saldo) AS total FROM duplicata_receber WHERE tipo_de_documento NOT IN (" +
                          ListaDeCodigos(DocumentosQueIgnoramLimite(lngEmpresa)) + ")";
        // The sum is restricted to the client and has no company condition: lngEmpresa serves just
        // to choose the excluded document types. The mark at the start of the statement names this
        // query as VariasLojas::CreditoDoCliente, so keep it when changing the SQL.
        u.sqlNumero1(sql, 2, " AND codigo_do_cliente = ", lngCodigo);
        auto soma = Consulta(sql);
        if (!soma) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler os títulos em aberto.");
        // The SUM comes back as Null when the client has no matching title, so the value read from
        // the row, and not Eof, covers that usual case.
        const double aberto = soma->Eof() ? 0.0 : campo::Duplo(*soma, "total");
        soma->Close();
        return limite - aberto;
    });
}

// Lists the client's type 12 titles in one company, from the smallest balance to the largest.
// These are the same rows that VerificarExistenciaSaldoCredito adds up, so a change to the filter
// in one belongs in the other. Titles with a zero balance are listed too.
std::shared_ptr<rt::Collection> cMapCliente::ObterTitulosCredito(int32_t& lngCodigo, int32_t& lngEmpresa) {
    return Protege("cIMapCliente_ObterTitulosCredito", std::shared_ptr<rt::Collection>(), [&] {
        auto& u = Utl();
        std::string sql = u.sqlNumero(
            "SELECT numero_do_documento, data_de_emissao, data_do_vencimento, saldo, observacoes FROM duplicata_receber "
            "WHERE tipo_de_documento = 12",
            2, " AND codigo_do_cliente = ", lngCodigo);
        u.sqlNumero1(sql, 2, " AND empresa = ", lngEmpresa);
        // The ORDER BY is added last because sqlNumero1 has just appended a condition to the end
        // of the text; putting it in earlier would leave that condition after the ordering.
        auto rs = Consulta(sql + " ORDER BY saldo");
        if (!rs) return std::shared_ptr<rt::Collection>();
        return ColecaoPorPosicao(*rs, [](ado::Recordset& r) -> rt::ObjectPtr {
            auto t = std::make_shared<cDPTituloCredito>();
            t->NumeroDocumento = campo::Texto(r, "numero_do_documento");
            // Both dates are carried as text, so the collection cannot be sorted by date without
            // converting them first.
            t->DataEmissao = campo::Texto(r, "data_de_emissao");
            t->DataVencimento = campo::Texto(r, "data_do_vencimento");
            t->Saldo = campo::Duplo(r, "saldo");
            t->Observacao = campo::Texto(r, "observacoes");
            return t;
        });
    });
}

// Leaves the work to cMapPlanoConta, which receives the group name "conta_contabil_cliente", the
// client text and the company. Despite the Obter in the name, the method it calls is one that
// creates the account, so a call here should not be treated as a plain read.
std::string cMapCliente::ObterContaContabilCliente(std::string& strCliente, int16_t& intEmpresa) {
    return Protege("cIMapCliente_ObterContaContabilCliente", std::string(), [&] {
        cMapPlanoConta plano;
        return plano.CrieContaNoGrupo("conta_contabil_cliente", strCliente, intEmpresa);
    });
}

// Builds the statement of the client report for both ways of running it, so they return the same
// rows. The custom group joins go through a link table, and a client in three custom groups comes
// out three times; the activity joins multiply rows in the same way. Callers must not take a row
// for a distinct client.
std::string cMapCliente::SqlDaListagem(int16_t intTipoOrdem, const std::shared_ptr<cCondicao>& Condicao,
                                       bool bolRazaoFantasia, bool atividades) {
    if (Condicao && !Condicao->Vazia()) {
        // A copy, because the activity columns may be appended below and the shared static list
        // has to stay as it is for the next call.
        std::vector<std::string> permitidas = ColunasDaListagem();
        // Activity columns are accepted only when the activity joins will be added further down;
        // the two tests on atividades must stay in step.
        if (atividades)
            permitidas.insert(permitidas.end(), ColunasDasAtividades().begin(), ColunasDasAtividades().end());
        ExigeColunasProprias(*Condicao, {}, permitidas);
    }
    // The options change what is selected but not the column names: with order type 4 the cid
    // comes out as codigo, and with bolRazaoFantasia the trade name comes out as razao_social.
    // PessoaDaLinha can then read the same names in every case, so its Codigo may hold a cid and
    // its RazaoSocial a trade name.
    std::string sql = std::string("SELECT ") + (intTipoOrdem == 4 ? "CL.cid" : "CL.codigo") + " AS codigo, " +
                      (bolRazaoFantasia ? "CL.nome_fantasia" : "CL.razao_social") +
                      " AS razao_social, CL.cgc, CL.inscricao_estadual, CL.inativo, CL.identidade, CL.pessoa, "
                      "CL.telefone, CL.fax, CL.telefone_dados, CC.cidade, CL.endereco, CL.bairro, CL.uf, CL.cep, "
                      "CL.email, CL.codigo_vendedor, FU.nome AS nome_vendedor, CL.nome_fantasia, CL.codigo_rota, "
                      "CRO.descricao AS nome_rota, CL.codigo_grupo_cliente, GC.descricao AS nome_grupo_cliente, "
                      "CL.codigo_cidade, CL.codigo_regiao, CR.descricao AS nome_regiao, CL.telefone_cobranca, "
                      "CL.cidade_cobranca, CL.endereco_cobranca, CL.bairro_cobranca, CL.uf_cobranca, "
                      "CL.cep_cobranca, CL.caixa_postal_cobranca, CL.fax_cobranca, CL.fone1_cobranca, "
                      "CL.obs_restricao, CL.reducao_icms, CL.site, CL.data_nascimento, CL.contatos, "
                      "CL.ponto_referencia, CL.ponto_referencia_1, GPT.pk_grupo_personalizado_tipo, "
                      "GPT.nome_tipo_grupo_personalizado "
                      "FROM cliente CL "
                      "LEFT JOIN funcionario FU ON FU.codigo = CL.codigo_vendedor "
                      "LEFT JOIN grupo_clientes GC ON GC.codigo = CL.codigo_grupo_cliente "
                      "LEFT JOIN cadastro_cidades CC ON CC.codigo = CL.codigo_cidade "
                      "LEFT JOIN cadastro_regioes CR ON CR.codigo = CL.codigo_regiao "
                      "LEFT JOIN cadastro_rotas CRO ON CRO.codigo = CL.codigo_rota "
                      "LEFT JOIN tb_grupo_personalizado_cliente GPC ON GPC.fk_cliente = CL.codigo "
                      "LEFT JOIN tb_grupo_personalizado GP ON GP.pk_grupo_personalizado = "
                      "GPC.fk_grupo_personalizado "
                      "LEFT JOIN tb_grupo_personalizado_tipo GPT ON GPT.pk_grupo_personalizado_tipo = "
                      "GP.fk_grupo_personalizado_tipo";
    // The joins have to be added before the WHERE, and as LEFT JOINs they keep the clients without
    // activities in the report.
    if (atividades)
        sql += " LEFT JOIN cadastro_atividades_cliente CASC ON CASC.codigo_cliente = CL.codigo "
               "LEFT JOIN cadastro_atividades CA ON CA.codigo = CASC.codigo_atividade "
               "LEFT JOIN cadastro_subatividades CS ON CS.codigo = CASC.codigo_subatividades";
    // The WHERE depends on the condition having content, but the ordering is asked for whenever
    // there is a condition object, since an empty condition may still carry an order.
    if (Condicao && !Condicao->Vazia()) sql += " WHERE " + Condicao->Sql();
    if (Condicao) sql += Condicao->OrderBy();

    return sql;
}

// Turns one row of SqlDaListagem into a report record, with formatting and grouping applied. It
// uses the cUtlGeral it is given and nothing of a mapper instance, which lets
// LinhasDaListagemClientes call it after the mapper is gone. Keep it free of member access.
std::shared_ptr<dtoRelatorioPessoa> cMapCliente::PessoaDaLinha(cUtlGeral& u, ado::Recordset& r,
                                                               int16_t intTipoAgrupamento,
                                                               const std::string& strTipoAgrupamento,
                                                               const std::string& strDefinicaoAgrupamento,
                                                               int32_t linha) {
    // The group's key keeps the null rule (the clients without a seller are
    // grouped under 0); a text the client does not have prints empty (the
    // rule's 0 printed "0" in its place), a postcode through its mask only
    // when there is one.
    auto zero = [&u](ado::Recordset& rs, std::string_view coluna) {
        return rt::CStr(u.TrataNulos(rs(coluna), false));
    };
    auto cep = [](const std::string& digitos) {
        return digitos.empty() ? digitos : rt::Format(rt::Variant(digitos), "@@.@@@-@@@");
    };
    auto zeroLongo = [&u](ado::Recordset& rs, std::string_view coluna) {
        return rt::CLng(u.TrataNulos(rs(coluna), false));
    };
    auto telefone = [&u](const std::string& numero) { return u.FormataTelefone(numero, 2); };
    auto d = std::make_shared<dtoRelatorioPessoa>();
    d->Codigo = campo::Longo(r, "codigo");
    d->RazaoSocial = campo::Texto(r, "razao_social");
    d->Pessoa = campo::Longo(r, "pessoa");
    // The mask follows the person type: types 1 and 4 get the 11-digit one, the rest the 14-digit
    // one. "12345678901" prints as "123.456.789-01" and "12345678000195" as "12.345.678/0001-95".
    d->Cgc = rt::Format(rt::Variant(campo::Texto(r, "cgc")),
                        d->Pessoa == 1 || d->Pessoa == 4 ? "@@@.@@@.@@@-@@" : "@@.@@@.@@@/@@@@-@@");
    d->InscricaoEstadual = campo::Texto(r, "inscricao_estadual");
    d->Identidade = campo::Texto(r, "identidade");
    d->Inativo = campo::Longo(r, "inativo");
    d->Telefone = telefone(campo::Texto(r, "telefone"));
    d->Fax = telefone(campo::Texto(r, "fax"));
    d->Dados = telefone(campo::Texto(r, "telefone_dados"));
    d->Endereco = campo::Texto(r, "endereco");
    d->Bairro = campo::Texto(r, "bairro");
    d->Cidade = campo::Texto(r, "cidade");
    d->UF = campo::Texto(r, "uf");
    d->Email = campo::Texto(r, "email");
    d->NomeFantasia = campo::Texto(r, "nome_fantasia");
    d->CEP = cep(campo::Texto(r, "cep"));
    // The codes keep the null rule while the names beside them are plain text, so a client without
    // a seller has code 0 and an empty name.
    d->CodigoVendedor = zeroLongo(r, "codigo_vendedor");
    d->NomeVendedor = campo::Texto(r, "nome_vendedor");
    d->CodigoRota = zeroLongo(r, "codigo_rota");
    d->NomeRota = campo::Texto(r, "nome_rota");
    d->CodigoGrupoCliente = zeroLongo(r, "codigo_grupo_cliente");
    d->NomeGrupoCliente = campo::Texto(r, "nome_grupo_cliente");
    d->CodigoCidade = zeroLongo(r, "codigo_cidade");
    d->CodigoRegiao = zeroLongo(r, "codigo_regiao");
    d->NomeRegiao = campo::Texto(r, "nome_regiao");
    d->EnderecoCobranca = campo::Texto(r, "endereco_cobranca");
    d->BairroCobranca = campo::Texto(r, "bairro_cobranca");
    d->CidadeCobranca = campo::Texto(r, "cidade_cobranca");
    d->UfCobranca = campo::Texto(r, "uf_cobranca");
    d->CaixaPostalCobranca = campo::Texto(r, "caixa_postal_cobranca");
    d->CepCobranca = cep(campo::Texto(r, "cep_cobranca"));
    d->TelefoneCobranca = telefone(campo::Texto(r, "telefone_cobranca"));
    d->FaxCobranca = telefone(campo::Texto(r, "fax_cobranca"));
    d->DadosCobranca = telefone(campo::Texto(r, "fone1_cobranca"));
    d->Restricao = campo::Texto(r, "obs_restricao");
    // Both fields show the same obs_restricao column, so a layout can use either one.
    d->Observacoes = d->Restricao;
    // The null rule is applied before the conversion, so CDbl receives 0 for a client without a
    // reduction and not a Null.
    d->ReducaoIcms = rt::CDbl(u.TrataNulos(r("reducao_icms"), false));
    d->DataNascimento = campo::Texto(r, "data_nascimento");
    d->Contatos = campo::Texto(r, "contatos");
    d->Site = campo::Texto(r, "site");
    // The space is added in any case, so a client with neither reference point gets a single space
    // and not an empty text.
    d->PontoReferencia = campo::Texto(r, "ponto_referencia") + " " + campo::Texto(r, "ponto_referencia_1");
    // Agrupador is the key that keeps rows together and NomeAgrupador the heading. Type 0 puts all
    // rows in one group. For types 1 to 3, 5 and 6 a missing link gives key "0" with an empty
    // heading; for 4 and 7 the value is its own heading, so a Null shows as "0". Other types leave
    // both fields unset. The key only labels the row: the order of the rows comes from the
    // condition.
    switch (intTipoAgrupamento) {
        case 0: d->Agrupador = "0"; d->NomeAgrupador = "Geral"; break;
        case 1: d->Agrupador = zero(r, "codigo_vendedor"); d->NomeAgrupador = d->NomeVendedor; break;
        case 2: d->Agrupador = zero(r, "codigo_grupo_cliente"); d->NomeAgrupador = d->NomeGrupoCliente; break;
        case 3: d->Agrupador = zero(r, "codigo_cidade"); d->NomeAgrupador = d->Cidade; break;
        case 4: d->Agrupador = zero(r, "uf"); d->NomeAgrupador = d->Agrupador; break;
        case 5: d->Agrupador = zero(r, "codigo_regiao"); d->NomeAgrupador = d->NomeRegiao; break;
        case 6: d->Agrupador = zero(r, "codigo_rota"); d->NomeAgrupador = d->NomeRota; break;
        case 7: d->Agrupador = zero(r, "bairro"); d->NomeAgrupador = d->Agrupador; break;
        // Groups by the type of the custom group and not by the group itself, so two groups of the
        // same type fall together. Here the heading also follows the null rule, and clients
        // without a custom group appear under "0".
        case 8:
            d->Agrupador = zero(r, "pk_grupo_personalizado_tipo");
            d->NomeAgrupador = zero(r, "nome_tipo_grupo_personalizado");
            break;
        default: break;
    }
    d->TipoAgrupamento = strTipoAgrupamento;
    d->DefinicaoAgrupamento = strDefinicaoAgrupamento;
    d->ChaveColecao = static_cast<int16_t>(linha);
    return d;
}

// Runs the listing at once and adds its records to the caller's collection, creating one if there
// is none. It answers false both when the query gives no cursor and when no client matches, so
// callers cannot tell the two apart from the result. A null bolAtividades counts as false.
bool cMapCliente::ObtenhaDadosParaDtoRelatorioCliente(std::shared_ptr<rt::Collection>& colColecao,
                                                      int16_t& intTipoAgrupamento, int16_t intTipoOrdem,
                                                      std::shared_ptr<cCondicao>& Condicao,
                                                      std::string& strTipoAgrupamento,
                                                      const std::string& strDefinicaoAgrupamento,
                                                      bool bolRazaoFantasia, bool* bolAtividades) {
    return Protege("cIMapCliente_ObtenhaDadosParaDtoRelatorioCliente", false, [&] {
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        auto rs = Consulta(SqlDaListagem(intTipoOrdem, Condicao, bolRazaoFantasia, bolAtividades && *bolAtividades));
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        int32_t linha = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            ++linha;
            // The key is the row number and not the client code, because the same client can come
            // out on several rows.
            colColecao->Add(rt::Variant(rt::ObjectPtr(PessoaDaLinha(Utl(), *rs, intTipoAgrupamento,
                                                                    strTipoAgrupamento, strDefinicaoAgrupamento,
                                                                    linha))),
                            rt::Variant(std::to_string(linha)));
        }
        rs->Close();
        return true;
    });
}

// Gives the same listing as ObtenhaDadosParaDtoRelatorioCliente without loading it all: it returns
// an object that holds the statement and a function making one record per row. Both methods use
// the same label in Protege. The condition is turned into SQL right here, so changing it
// afterwards does not affect the rows.
std::shared_ptr<LinhasRelatorio> cMapCliente::LinhasDaListagemClientes(int16_t intTipoAgrupamento,
                                                                       int16_t intTipoOrdem,
                                                                       std::shared_ptr<cCondicao>& Condicao,
                                                                       const std::string& strTipoAgrupamento,
                                                                       const std::string& strDefinicaoAgrupamento,
                                                                       bool bolRazaoFantasia, bool bolAtividades) {
    return Protege("cIMapCliente_ObtenhaDadosParaDtoRelatorioCliente", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       const std::string sql = SqlDaListagem(intTipoOrdem, Condicao, bolRazaoFantasia, bolAtividades);
                       // The rows are made as the layout reads them, when this
                       // mapper may be gone: their formats come with them.
                       auto formatos = std::make_shared<cUtlGeral>();
                       // The function captures copies of the texts and numbers and a shared hold
                       // on the formatter, since the parameters, some of them references, are gone
                       // when the rows are read. It must not capture this or anything by
                       // reference. The row counter lives inside the function, which is why it is
                       // mutable, and gives 1 for the first record.
                       return std::make_shared<LinhasEmCursor>(
                           sql, [formatos, intTipoAgrupamento, strTipoAgrupamento, strDefinicaoAgrupamento,
                                 linha = 0](ado::Recordset& rs) mutable -> rt::ObjectPtr {
                               return PessoaDaLinha(*formatos, rs, intTipoAgrupamento, strTipoAgrupamento,
                                                    strDefinicaoAgrupamento, ++linha);
                           });
                   });
}

// Selects the clients whose billing form can be changed, from the filters filled in on the dto's
// own client. It starts from the clients with inativo = 0 and adds one condition for each filter
// in use; a filter at 0, or an empty state, adds nothing. The result goes to the dto's collection,
// filled exactly as in a lookup.
bool cMapCliente::MontaConsultaFormaFaturamentoCliente(std::shared_ptr<dtoTelaFaturamentoCliente>& dtoTela) {
    return Protege("cIMapCliente_MontaConsultaFormaFaturamentoCliente", false, [&] {
        auto filtro = dtoTela->Cliente();
        std::shared_ptr<cCondicao> condicao = Igual("CL.inativo", 0);
        // cCondicao::E joins the condition so far with the new one, and the result replaces
        // condicao. The filters therefore add up: a client has to meet all of them.
        if (filtro->TipoCliente != 0) condicao = cCondicao::E(condicao, Igual("CL.atacado_varejo", filtro->TipoCliente));
        const std::string estado = filtro->DPPessoa()->DPCidade()->Estado;
        if (!estado.empty()) {
            // FiltroEstado says how to use the state: with "GO", 2 keeps the clients whose city is
            // in GO and 1 those whose city is in another state. Other values ignore the state even
            // when it is filled in.
            if (dtoTela->FiltroEstado == 2)
                condicao = cCondicao::E(condicao, Fixa("CC.estado", Op::Igual, Como::Texto, estado));
            else if (dtoTela->FiltroEstado == 1)
                condicao = cCondicao::E(condicao, Fixa("CC.estado", Op::Diferente, Como::Texto, estado));
        }
        // These switches are stored as the texts '0' and '1'.
        if (filtro->ClienteTARE != 0)
            condicao = cCondicao::E(condicao, Fixa("CL.cliente_tare", Op::Igual, Como::Texto,
                                                   std::to_string(filtro->ClienteTARE)));
        // A filter of 1 becomes a comparison with the text '1', as a number would not match the
        // stored type. Because 0 means no filter, this selection cannot ask for just the clients
        // stored with '0'.
        if (filtro->SuperSimples != 0)
            condicao = cCondicao::E(condicao, Fixa("CL.super_simples", Op::Igual, Como::Texto,
                                                   std::to_string(filtro->SuperSimples)));
        if (filtro->IndustriaOuFabricante != 0)
            condicao = cCondicao::E(condicao, Fixa("CL.industria_fabricante", Op::Igual, Como::Texto,
                                                   std::to_string(filtro->IndustriaOuFabricante)));
        return ObtemCliente(*dtoTela->colecao(), condicao);
    });
}
