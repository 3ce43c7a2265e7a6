#include <mappers/servicos/cMapNFSe.h>

#include <mappers/frame/Campos.h>

#include <domain/fiscal/cDPConsultaNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSeItem.h>
#include <domain/fiscal/cDPLocalPrestacaoNFSe.h>
#include <domain/fiscal/cDPTomadorNfse.h>
#include <domain/pessoas/cDPCliente.h>

#include <core/cUtlNFe.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cMapNFSe, "Jarnel.cMapNFSe");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// A code the objects carry as text, as the number its column holds ("" is 0).
int64_t Numero(const std::string& texto) { return rt::CLng(rt::Variant(cUtlGeral::TextoNumeroLido(texto))); }

std::string SemAcento(const std::string& texto) { return rt::CStr(cUtlNFe().TiraAcentoCaracter(rt::Variant(texto))); }

// The ISS is retained by the taker at place 5; place 6 marks it as not
// retained.
struct Retencao {
    int16_t iss;
    int16_t responsavel;
};
Retencao RetencaoDoLocal(int16_t local) {
    if (local == 5) return {1, 1};
    if (local == 6) return {2, 0};
    return {0, 0};
}

bool SemTransportadora(const cDPEmissaoNFSe& n) { return Numero(n.CodigoTransportadora) == 0; }

std::shared_ptr<cDPEmissaoNFSeItem> PrimeiroItem(const cDPEmissaoNFSe& n) {
    if (n.Itens->Count() == 0) return nullptr;
    return n.Itens->ItemAs<cDPEmissaoNFSeItem>(rt::Variant(int32_t{1}));
}

// The header columns a change writes; the insert adds the fixed RPS data
// and the provider.
ColunasSql ColunasCabecalho(const cDPEmissaoNFSe& n) {
    const bool sem = SemTransportadora(n);
    ColunasSql c;
    c.Data("data_emissao", n.Emissao)
        .Data("data_competencia", n.Competencia)
        .Numero("local_prestacao_servico", n.IndiceLocalPrestacao)
        .Numero("natureza_operacao", Numero(n.NaturezaOperacao))
        .Texto("operacao_tributacao", n.OperacaoTributacao)
        .Texto("numero_processo", n.NumeroProcesso)
        .Numero("status_rps", n.Status)
        .Texto("codigo_verificacao_rps", n.CodigoVerificaoRPS)
        .Numero("fk_cliente", Numero(n.CodigoTomador))
        .Numero("fk_transportadora", sem ? 0 : Numero(n.CodigoTransportadora))
        .Texto("placa_veiculo", sem ? std::string() : n.PlacaVeiculo)
        .Numero("tipo_frete", sem ? 1 : n.TipoFrete);
    return c;
}

// The search rows: the invoice with its summary, amounts, taker and
// transmission record, under plain column names (numero is the RPS key
// until the invoice is transmitted, then the municipality's number).
constexpr const char* kRegistros =
    "SELECT * FROM (SELECT N.pk_nfse, CASE WHEN N.status_rps = 0 THEN N.pk_nfse ELSE A.numero END AS numero, "
    "A.numero AS numero_nf, N.data_emissao, N.local_prestacao_servico, N.status_rps, N.fk_cliente, CL.nome_fantasia, "
    "CL.razao_social, CL.cgc, CL.telefone, SV.valor_servico, SV.valor_iss, SV.valor_pis, SV.valor_cofins, "
    "SV.valor_inss, SV.valor_ir, SV.valor_csll, S.pk_nfse_servico, S.descriminacao_servico, N.rps_serie, "
    "A.codigo_retorno "
    "FROM tb_nfse N INNER JOIN tb_nfse_servico S ON S.fk_nfse = N.pk_nfse "
    "INNER JOIN tb_nfse_servico_valores SV ON SV.fk_nfse_servico = S.pk_nfse_servico "
    "LEFT JOIN cliente CL ON CL.codigo = N.fk_cliente "
    "LEFT JOIN tb_auditoria_nfse A ON A.fk_nfse = N.pk_nfse) R";

std::string StatusDoRetorno(const rt::Variant& codigo) {
    if (codigo.IsNull() || codigo.IsEmpty()) return "Pendente";
    const std::string c = rt::Trim(rt::CStr(codigo));
    if (c == "104" || c == "105") return "Pendente";
    if (c == "100") return "Autorizada";
    if (c == "999") return "Rejeitada";
    return c;
}

}  // namespace

cMapNFSe::cMapNFSe() : cMapeador("cMapNFSe", Nivel::Nenhum) {}

const cColecaoMetaDados& cMapNFSe::CamposPesquisa() {
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Número", "numero", "tb_nfse", eTipodeDados::Numerico, 0);
        c.Adicione("RPS", "pk_nfse", "tb_nfse", eTipodeDados::Numerico, 1);
        c.Adicione("Razao Social", "razao_social", "cliente", eTipodeDados::Alfanumerico, 2);
        c.Adicione("Nome Fantasia", "nome_fantasia", "cliente", eTipodeDados::Alfanumerico, 3);
        c.Adicione("Data", "data_emissao", "tb_nfse", eTipodeDados::Data, 4);
        return c;
    }();
    return campos;
}

const cColecaoMetaDados& cMapNFSe::CamposClientes() {
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Código", "codigo", "cliente", eTipodeDados::Numerico, 0);
        c.Adicione("Nome/Nome Fantasia", "nome_fantasia", "cliente", eTipodeDados::Alfanumerico, 1);
        c.Adicione("CPF/CNPJ", "cgc", "cliente", eTipodeDados::Alfanumerico, 2);
        return c;
    }();
    return campos;
}

// --- Reference data ---

std::optional<std::string> cMapNFSe::TributacaoDoPrestador(const std::string& codigoPrestador) {
    auto rs = Consulta("SELECT codigo_tributacao_municipio FROM empresas WHERE " +
                       Igual("codigo", static_cast<int32_t>(Numero(codigoPrestador)))->Sql());
    if (!rs) return std::nullopt;
    std::optional<std::string> codigo;
    if (!rs->Eof()) codigo = campo::Texto(*rs, "codigo_tributacao_municipio");
    rs->Close();
    return codigo;
}

std::optional<cMapNFSe::CnaeProduto> cMapNFSe::CnaeDoProduto(const std::string& codigoServico) {
    const auto produto = Fixa("P.codigo", Op::Igual, Como::Texto, codigoServico);
    auto rs = Consulta("SELECT CS.codigo_cnae, CS.codigo_lista_servico FROM produto P INNER JOIN tb_cnae_servico CS ON "
                       "CS.pk_cnae_servico = P.fk_cnae_servico WHERE " + produto->Sql(), 1);
    if (!rs) return std::nullopt;
    std::optional<CnaeProduto> cnae;
    if (!rs->Eof()) cnae = CnaeProduto{campo::Texto(*rs, "codigo_cnae"), campo::Texto(*rs, "codigo_lista_servico")};
    rs->Close();
    return cnae;
}

std::optional<int32_t> cMapNFSe::MunicipioDaCidade(const std::string& codigoCidade) {
    auto rs = Consulta("SELECT codigo_municipio FROM cadastro_cidades WHERE " +
                       Igual("codigo", static_cast<int32_t>(Numero(codigoCidade)))->Sql());
    if (!rs) return std::nullopt;
    std::optional<int32_t> municipio;
    if (!rs->Eof()) municipio = campo::Longo(*rs, "codigo_municipio");
    rs->Close();
    return municipio;
}

// A plain insert (no replication rows) answering the key of this very row.
std::optional<int32_t> cMapNFSe::Insere(const char* tabela, const ColunasSql& colunas, const char* chave) {
    const auto nova = Gerente().InserirRetornandoChave(tabela, colunas.Colunas(), colunas.Valores(), chave, 0, false);
    if (!nova) return std::nullopt;
    return static_cast<int32_t>(*nova);
}

// --- Writes ---

bool cMapNFSe::InserirItensNFSe(const cDPEmissaoNFSe& nota) {
    const auto tributacao = TributacaoDoPrestador(nota.CodigoPrestador);
    if (!tributacao) return false;
    const Retencao retencao = RetencaoDoLocal(nota.IndiceLocalPrestacao);
    const bool retido = nota.IndiceLocalPrestacao == 5;
    for (int32_t i = 1; i <= nota.Itens->Count(); ++i) {
        const auto item = nota.Itens->ItemAs<cDPEmissaoNFSeItem>(rt::Variant(i));
        const auto cnae = CnaeDoProduto(item->CodigoServico);
        if (!cnae) return false;
        ColunasSql c;
        c.Numero("fk_nfse", nota.Numero)
            .Numero("sequencia", i)
            .Texto("codigo", item->CodigoServico)
            .Texto("descricao", item->DescricaoServico)
            .Texto("codigo_unidade_medida", item->Unidade)
            .Texto("item_tribuitavel", "")
            .Texto("cnae", cnae->cnae)
            .Texto("codigo_tributacao_municipio", *tributacao)
            .Texto("numero_alvara", "")
            .Numero("retencao_iss", retencao.iss)
            .Numero("responsavel_retencao", retencao.responsavel)
            .Texto("codigo_lista_servico", cnae->listaServico)
            .Numero("codigo_natureza_operacao", Numero(nota.NaturezaOperacao))
            .Numero("municipio_incidencia", 0)
            .Texto("numero_processo", nota.NumeroProcesso)
            .Texto("tipo_deducao", "")
            .Texto("cpf_referencia_deducao", "")
            .Texto("cnpj_referencia_deducao", "")
            .Numero("numero_referencia_deducao", 0)
            .Texto("justivificativa_deducao", "")
            .Texto("pais_imposto_devido", "")
            .Numero("cst", Numero(nota.NaturezaOperacao));
        const auto chaveItem = Insere("tb_nfse_item", c, "pk_nfse_item");
        if (!chaveItem) return false;
        ColunasSql v;
        v.Numero("fk_nfse_item", *chaveItem)
            .Decimal("quantidade", item->Quantidade)
            .Decimal("valor_unitario", item->ValorUnitario)
            .Decimal("valor_liquido", item->ValorLiquido)
            .Decimal("valor_total", item->ValorTotal)
            .Decimal("valor_desconto", item->Desconto)
            .Decimal("valor_deducao", 0)
            .Decimal("valor_iss", item->ValorISS)
            .Decimal("valor_aliquota_iss", item->AliquotaISS)
            .Decimal("base_de_calculo", item->ValorTotal)
            .Decimal("valor_iss_retido", retido ? item->ValorISS : 0)
            .Decimal("base_calculo_retido", retido ? item->ValorTotal : 0)
            .Decimal("aliquota_iss_retido", retido ? item->AliquotaISS : 0)
            .Decimal("valor_nota_referencia_deducao", 0)
            .Decimal("aliquota_inss", item->AliquotaINSS)
            .Decimal("valor_inss", item->ValorINSS)
            .Decimal("aliquota_ir", item->AliquotaIR)
            .Decimal("valor_ir", item->ValorIR)
            .Decimal("aliquota_cofins", item->AliquotaCOFINS)
            .Decimal("valor_cofins", item->ValorCofins)
            .Decimal("aliquota_csll", item->AliquotaCSLL)
            .Decimal("valor_csll", item->ValorCSLL)
            .Decimal("aliquota_pis", item->AliquotaPIS)
            .Decimal("valor_pis", item->ValorPis)
            .Decimal("reducao_base_calculo_retido", 0)
            .Decimal("outras_retencoes", 0)
            .Decimal("desconto_incondicionado", 0)
            .Decimal("desconto_condicionado", 0);
        if (!Insere("tb_nfse_item_valores", v, "pk_nfse_item_valores")) return false;
    }
    return true;
}

bool cMapNFSe::InserirServicoNFSe(const cDPEmissaoNFSe& nota) {
    // The summary is built from the first item: an invoice without items
    // has none and is not stored.
    const auto item = PrimeiroItem(nota);
    if (!item) return false;
    const auto municipio = MunicipioDaCidade(nota.LocalPrestacao->CodigoCidade);
    const auto tributacao = TributacaoDoPrestador(nota.CodigoPrestador);
    const auto cnae = CnaeDoProduto(item->CodigoServico);
    if (!municipio || !tributacao || !cnae) return false;
    ColunasSql s;
    s.Numero("fk_nfse", nota.Numero)
        .Texto("codigo_lista_servico", cnae->listaServico)
        .Texto("cnae", cnae->cnae)
        .Texto("forma_pagamento", "")
        .Texto("codigo_tributacao_municipio", *tributacao)
        .Texto("descriminacao_servico", item->DescricaoServico)
        .Numero("codigo_municipio_ibge", *municipio)
        .Decimal("quantidade_servico", item->Quantidade)
        .Texto("unidade_servico", item->Unidade)
        .Texto("numero_alvara", "")
        .Texto("pais_prestacao_servico", "BR")
        .Numero("municipio_incidencia", *municipio)
        .Numero("recolhimento_imposto_outro_municipio", 0)
        .Numero("forma_tributacao_iss", 0)
        .Texto("cnae_municipio", "")
        .Numero("executado_vias_publicas", 0)
        .Numero("numero_parcelas", 0)
        .Numero("numero_orcamento", 0);
    const auto chaveServico = Insere("tb_nfse_servico", s, "pk_nfse_servico");
    if (!chaveServico) return false;
    const bool retido = nota.IndiceLocalPrestacao == 5;
    const double liquido = retido ? item->ValorLiquido - item->ValorISS : item->ValorLiquido;
    ColunasSql v;
    v.Numero("fk_nfse_servico", *chaveServico)
        .Decimal("valor_servico", nota.ValorTotal)
        .Decimal("valor_deducoes", 0)
        .Decimal("valor_pis", item->ValorPis)
        .Decimal("valor_cofins", item->ValorCofins)
        .Decimal("valor_inss", item->ValorINSS)
        .Decimal("valor_ir", item->ValorIR)
        .Decimal("valor_csll", item->ValorCSLL)
        .Numero("iss_retido", retido ? 1 : 2)
        .Texto("responsavel_retencao", retido ? "1" : "0")
        .Decimal("valor_iss_retido", retido ? item->ValorISS : 0)
        .Decimal("base_calculo_iss_retido", retido ? item->ValorTotal : 0)
        .Decimal("valor_liquido", liquido)
        .Decimal("valor_liquido_total_parcelas", liquido)
        .Texto("item_tributavel", "")
        .Decimal("valor_iss", item->ValorISS)
        .Decimal("valor_outras_retencoes", 0)
        .Decimal("base_de_calculo", item->ValorTotal)
        .Decimal("aliquota_iss", item->AliquotaISS)
        .Decimal("aliquota_pis", item->AliquotaPIS)
        .Decimal("aliquota_cofins", item->AliquotaCOFINS)
        .Decimal("aliquota_ir", item->AliquotaIR)
        .Decimal("aliquota_csll", item->AliquotaCSLL)
        .Decimal("aliquota_inss", item->AliquotaINSS)
        .Decimal("valor_desconto_incondicionado", item->Desconto)
        .Decimal("valor_desconto_condicionado", 0)
        .Decimal("aliquota_iss_outro_municipio", 0)
        .Decimal("informacao_valor_pis", 0)
        .Decimal("informacao_valor_cofins", 0)
        .Numero("numero_fatura", 0)
        .Decimal("valor_carga_tributaria", 0)
        .Decimal("percentual_carga_tributaria", 0)
        .Texto("fonte_carga_tributaria", "")
        .Texto("justificativa_deducao", "");
    if (!Insere("tb_nfse_servico_valores", v, "pk_nfse_servico_valores")) return false;
    return InserirLocalPrestacao(nota, *chaveServico);
}

bool cMapNFSe::InserirLocalPrestacao(const cDPEmissaoNFSe& nota, int32_t chaveServico) {
    const auto& l = *nota.LocalPrestacao;
    const auto municipio = MunicipioDaCidade(l.CodigoCidade);
    if (!municipio) return false;
    ColunasSql c;
    c.Numero("fk_nfse_servico", chaveServico)
        .Texto("tipo_logradouro", l.TipoLogradouro)
        .Texto("endereco", l.Endereco)
        .Texto("numero", l.Numero)
        .Texto("complemento", l.Complemento)
        .Texto("bairro", l.Bairro)
        .Numero("fk_cidade", *municipio)
        .Texto("cep", rt::CStr(cUtlGeral().RetiraCaracter(rt::Variant(l.CEP))))
        .Texto("sigla_uf", l.Estado);
    return Insere("tb_nfse_servico_local_prestacao", c, "pk_nfse_servico_local_prestacao").has_value();
}

bool cMapNFSe::InserirAuditoria(int32_t chaveNota) {
    ColunasSql c;
    c.Numero("fk_nfse", chaveNota).Data("data", rt::Today());
    return Insere("tb_auditoria_nfse", c, "pk_auditoria_nfse").has_value();
}

// Every delete must run: one that fails fails the change.
bool cMapNFSe::ExcluirItensNFSe(int32_t chaveNota) {
    const std::string nota = std::to_string(chaveNota);
    const std::string itens = "fk_nfse_item IN (SELECT pk_nfse_item FROM tb_nfse_item WHERE fk_nfse = " + nota + ")";
    const std::string servicos =
        "fk_nfse_servico IN (SELECT pk_nfse_servico FROM tb_nfse_servico WHERE fk_nfse = " + nota + ")";
    return Gerente().DeleteSintetico("tb_nfse_item_valores", itens, 0, false, false) &&
           Gerente().DeleteSintetico("tb_nfse_item", "fk_nfse = " + nota, 0, false, false) &&
           Gerente().DeleteSintetico("tb_nfse_servico_valores", servicos, 0, false, false) &&
           Gerente().DeleteSintetico("tb_nfse_servico_local_prestacao", servicos, 0, false, false) &&
           Gerente().DeleteSintetico("tb_nfse_servico", "fk_nfse = " + nota, 0, false, false);
}

bool cMapNFSe::InserirNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) {
    return Protege("cIMapNFSe_InserirNFSe", false, [&] {
        auto& n = *dpNfse;
        ColunasSql c;
        c.Numero("rps_numero", 0).Texto("rps_serie", "UNICA").Numero("rps_tipo", 1);
        const ColunasSql resto = ColunasCabecalho(n);
        ColunasSql prestador;
        prestador.Numero("fk_empresa", Numero(n.CodigoPrestador));
        TransacaoPersistencia transacao(Gerente());
        const auto chave = Gerente().InserirRetornandoChave(
            "tb_nfse", c.Colunas() + ", " + resto.Colunas() + ", " + prestador.Colunas(),
            c.Valores() + ", " + resto.Valores() + ", " + prestador.Valores(), "pk_nfse", 0, false);
        if (!chave) return false;
        const int32_t anterior = n.Numero;
        n.Numero = static_cast<int32_t>(*chave);
        if (InserirItensNFSe(n) && InserirServicoNFSe(n) && InserirAuditoria(n.Numero)) {
            transacao.Confirma();
            return true;
        }
        n.Numero = anterior;  // nothing was stored
        return false;
    });
}

bool cMapNFSe::AlterarNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) {
    return Protege("cIMapNFSe_AlterarNFSe", false, [&] {
        const auto& n = *dpNfse;
        TransacaoPersistencia transacao(Gerente());
        if (!Gerente().AlterarRecordset("tb_nfse", ColunasCabecalho(n).Atribuicoes(), Igual("pk_nfse", n.Numero)->Sql(), 0,
                                        false))
            return false;
        if (!ExcluirItensNFSe(n.Numero) || !InserirItensNFSe(n) || !InserirServicoNFSe(n)) return false;
        transacao.Confirma();
        return true;
    });
}

// --- Reads ---

void cMapNFSe::ObterItens(cDPEmissaoNFSe& nota) {
    auto rs = Consulta("SELECT I.codigo, I.descricao, I.codigo_unidade_medida, V.* FROM tb_nfse_item I INNER JOIN "
                       "tb_nfse_item_valores V ON V.fk_nfse_item = I.pk_nfse_item WHERE " +
                       Igual("I.fk_nfse", nota.Numero)->Sql() + " ORDER BY I.sequencia, I.pk_nfse_item");
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler os itens da nota de serviço.");
    int32_t posicao = 0;
    double total = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        auto i = std::make_shared<cDPEmissaoNFSeItem>();
        i->CodigoServico = campo::Texto(*rs, "codigo");
        i->DescricaoServico = campo::Texto(*rs, "descricao");
        i->Unidade = campo::Texto(*rs, "codigo_unidade_medida");
        i->Quantidade = campo::Duplo(*rs, "quantidade");
        i->ValorUnitario = campo::Duplo(*rs, "valor_unitario");
        i->ValorLiquido = campo::Duplo(*rs, "valor_liquido");
        i->Desconto = campo::Duplo(*rs, "valor_desconto");
        i->ValorTotal = campo::Duplo(*rs, "valor_total");
        i->AliquotaISS = campo::Duplo(*rs, "valor_aliquota_iss");
        i->AliquotaINSS = campo::Duplo(*rs, "aliquota_inss");
        i->AliquotaIR = campo::Duplo(*rs, "aliquota_ir");
        i->AliquotaCOFINS = campo::Duplo(*rs, "aliquota_cofins");
        i->AliquotaCSLL = campo::Duplo(*rs, "aliquota_csll");
        i->AliquotaPIS = campo::Duplo(*rs, "aliquota_pis");
        i->ValorISS = campo::Duplo(*rs, "valor_iss");
        i->ValorINSS = campo::Duplo(*rs, "valor_inss");
        i->ValorIR = campo::Duplo(*rs, "valor_ir");
        i->ValorCofins = campo::Duplo(*rs, "valor_cofins");
        i->ValorCSLL = campo::Duplo(*rs, "valor_csll");
        i->ValorPis = campo::Duplo(*rs, "valor_pis");
        total += i->ValorTotal;
        nota.Itens->Add(rt::Variant(i), rt::Variant(std::to_string(posicao++)));
    }
    rs->Close();
    nota.QtdItens = posicao;
    nota.ValorTotal = total;
}

std::shared_ptr<cDPEmissaoNFSe> cMapNFSe::Obter(int32_t& lngCodigo) {
    return Protege("cIMapNFSe_Obter", std::shared_ptr<cDPEmissaoNFSe>(), [&] {
        auto nota = std::make_shared<cDPEmissaoNFSe>();
        auto rs = Consulta(
            "SELECT N.*, CL.nome_fantasia, L.tipo_logradouro, L.endereco, L.numero AS numero_local, L.complemento, "
            "L.bairro, L.fk_cidade, L.cep, L.sigla_uf, CC.cidade, A.numero AS numero_nf FROM tb_nfse N "
            "INNER JOIN tb_nfse_servico S ON S.fk_nfse = N.pk_nfse "
            "INNER JOIN tb_nfse_servico_local_prestacao L ON L.fk_nfse_servico = S.pk_nfse_servico "
            "INNER JOIN cadastro_cidades CC ON CC.codigo_municipio = L.fk_cidade "
            "INNER JOIN cliente CL ON CL.codigo = N.fk_cliente "
            "LEFT JOIN tb_auditoria_nfse A ON A.fk_nfse = N.pk_nfse WHERE " + Igual("N.pk_nfse", lngCodigo)->Sql(), 1);
        if (!rs) return nota;
        if (rs->Eof()) {
            rs->Close();
            return nota;
        }
        auto& r = *rs;
        nota->Numero = campo::Longo(r, "pk_nfse");
        nota->Serie = campo::Texto(r, "rps_serie");
        nota->Emissao = campo::Data(r, "data_emissao");
        nota->Competencia = campo::Data(r, "data_competencia");
        nota->IndiceLocalPrestacao = static_cast<int16_t>(campo::Longo(r, "local_prestacao_servico"));
        nota->NaturezaOperacao = campo::Texto(r, "natureza_operacao");
        nota->OperacaoTributacao = campo::Texto(r, "operacao_tributacao");
        nota->NumeroProcesso = campo::Texto(r, "numero_processo");
        nota->Status = static_cast<int16_t>(campo::Longo(r, "status_rps"));
        nota->CodigoVerificaoRPS = campo::Texto(r, "codigo_verificacao_rps");
        nota->CodigoPrestador = campo::Texto(r, "fk_empresa");
        nota->CodigoTomador = campo::Texto(r, "fk_cliente");
        nota->CodigoTransportadora = campo::Texto(r, "fk_transportadora");
        nota->PlacaVeiculo = campo::Texto(r, "placa_veiculo");
        nota->TipoFrete = static_cast<int16_t>(campo::Longo(r, "tipo_frete"));
        nota->Tomador->NomeFantasia = SemAcento(campo::Texto(r, "nome_fantasia"));
        auto& l = *nota->LocalPrestacao;
        l.TipoLogradouro = campo::Texto(r, "tipo_logradouro");
        l.Endereco = SemAcento(campo::Texto(r, "endereco"));
        l.Numero = campo::Texto(r, "numero_local");
        l.Complemento = SemAcento(campo::Texto(r, "complemento"));
        l.Bairro = SemAcento(campo::Texto(r, "bairro"));
        l.CodigoCidade = campo::Texto(r, "fk_cidade");
        l.Cidade = SemAcento(campo::Texto(r, "cidade"));
        l.Estado = campo::Texto(r, "sigla_uf");
        l.CEP = campo::Texto(r, "cep");
        if (!r("numero_nf").IsNull()) nota->NumeroNota = campo::Longo(r, "numero_nf");
        rs->Close();
        ObterItens(*nota);
        return nota;
    });
}

std::string cMapNFSe::SQLRegistros(const std::shared_ptr<const cCondicao>& condicao, const std::string& ordem) {
    std::string sql = kRegistros;
    if (condicao && !condicao->Vazia()) sql += " WHERE " + condicao->Sql();
    return sql + ordem;
}

rt::ObjectPtr cMapNFSe::NotaDaLinha(ado::Recordset& r, bool numeroDaAuditoria) {
    auto c = std::make_shared<cDPConsultaNFSe>();
    c->RPS = campo::Longo(r, "pk_nfse");
    c->Numero = campo::Longo(r, numeroDaAuditoria ? "numero_nf" : "numero");
    c->Emissao = campo::Data(r, "data_emissao");
    c->LocalPrestacao = static_cast<int16_t>(campo::Longo(r, "local_prestacao_servico"));
    c->Tomador = campo::Texto(r, "nome_fantasia");
    c->RazaoSocial = campo::Texto(r, "razao_social");
    c->CNPJTomador = campo::Texto(r, "cgc");
    c->TelefoneTomador = campo::Texto(r, "telefone");
    c->ValorTotal = campo::Duplo(r, "valor_servico");
    c->ISS = campo::Duplo(r, "valor_iss");
    c->RetFederais = campo::Duplo(r, "valor_pis") + campo::Duplo(r, "valor_cofins") + campo::Duplo(r, "valor_inss") +
                     campo::Duplo(r, "valor_ir") + campo::Duplo(r, "valor_csll");
    c->Servico = campo::Texto(r, "descriminacao_servico");
    c->Serie = campo::Texto(r, "rps_serie");
    c->Status = StatusDoRetorno(r("codigo_retorno"));
    return c;
}

std::shared_ptr<rt::Collection> cMapNFSe::ObterDPComRegistros(const std::string& sql, bool numeroDaAuditoria) {
    auto rs = Consulta(sql);
    if (!rs) return nullptr;
    return ColecaoPorPosicao(*rs, [&](ado::Recordset& r) { return NotaDaLinha(r, numeroDaAuditoria); });
}

std::shared_ptr<rt::Collection> cMapNFSe::ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                         std::string& strFiltro, RefOpcional<rt::Variant> strDataInicial,
                                                         RefOpcional<rt::Variant> strDataFinal,
                                                         RefOpcional<std::string> strStatus) {
    return Protege("cIMapNFSe_ObterRegistros", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        const auto campo = CamposPesquisa().CampoPeloRotulo(strCampo);
        // An unknown field is refused (and reported) by the builder.
        if (!campo) return CamposPesquisa().CondicaoCriterio(strCampo, strCriterio, strFiltro) ? nullptr : nullptr;
        const std::string coluna = campo->ValorPersistencia;
        std::shared_ptr<cCondicao> doCampo;
        if (coluna == "data_emissao") {
            // A blank date, or the empty mask, is today.
            auto dia = [](const rt::Variant& v) -> rt::Variant {
                const std::string t = v.IsNull() || v.IsEmpty() ? std::string() : rt::CStr(v);
                if (rt::Trim(t).empty() || t == "  /  /    ") return rt::Variant(rt::Today());
                return v;
            };
            doCampo = cColecaoMetaDados::CondicaoFixa("data_emissao", Op::Entre, Como::Data,
                                                      rt::CStr(dia(strDataInicial())), rt::CStr(dia(strDataFinal())));
        } else {
            cColecaoMetaDados::RegrasCriterio regras;  // without regard to case
            regras.MaiorMenorComoTexto = campo->TipodeDados == eTipodeDados::Alfanumerico;
            doCampo = CamposPesquisa().CondicaoCriterio(strCampo, strCriterio, strFiltro, regras);
        }
        if (!doCampo) return nullptr;
        const std::string& status = strStatus();
        std::shared_ptr<cCondicao> daSituacao;
        if (status == "Autorizadas") {
            daSituacao = Fixa("codigo_retorno", Op::Igual, Como::Texto, "100");
        } else if (status == "Rejeitadas") {
            daSituacao = Fixa("codigo_retorno", Op::Igual, Como::Texto, "999");
        } else if (status == "Pendentes") {
            const auto semResposta = cCondicao::Ou(
                Fixa("codigo_retorno", Op::Nulo, Como::Texto, ""),
                cCondicao::E(Fixa("codigo_retorno", Op::Diferente, Como::Texto, "100"),
                             Fixa("codigo_retorno", Op::Diferente, Como::Texto, "999")));
            daSituacao = cCondicao::E(Fixa("status_rps", Op::Igual, Como::Numero, "1"), semResposta);
        } else {
            daSituacao = Fixa("status_rps", Op::Igual, Como::Numero, status.empty() ? "0" : "1");
        }
        std::string ordem = coluna;
        if (coluna == "numero" && status != "Autorizadas") ordem = "pk_nfse";
        if (strFiltro.empty() && coluna != "numero" && coluna != "pk_nfse") ordem = "data_emissao";
        // Rows of one date come newest first.
        if (ordem != "pk_nfse") ordem += " DESC, pk_nfse";
        return ObterDPComRegistros(SQLRegistros(cCondicao::E(daSituacao, doCampo), " ORDER BY " + ordem + " DESC"),
                                   false);
    });
}

std::shared_ptr<rt::Collection> cMapNFSe::ObterClientes(std::string& strCampo, std::string& strCriterio,
                                                        std::string& strFiltro) {
    return Protege("cIMapNFSe_ObterClientes", std::shared_ptr<rt::Collection>(), [&] {
        cColecaoMetaDados::RegrasCriterio regras;
        regras.Igual = cColecaoMetaDados::RegrasCriterio::IgualNumerico::SoCodigo;
        regras.MaiorMenorComoTexto = true;
        return BuscaPorCriterio(CamposClientes(), strCampo, strCriterio, strFiltro, regras, "SELECT * FROM cliente",
                                nullptr, "", [](ado::Recordset& r) {
                                    auto c = std::make_shared<cDPCliente>();
                                    c->Codigo = campo::Longo(r, "codigo");
                                    c->DPPessoa()->NomeFantasia = campo::Texto(r, "nome_fantasia");
                                    c->DPPessoa()->CNPJ(campo::Texto(r, "cgc"));
                                    return rt::ObjectPtr(c);
                                });
    });
}
