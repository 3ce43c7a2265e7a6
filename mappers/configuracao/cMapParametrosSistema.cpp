/*
 * Loads the store parameters by walking one static table that pairs each column with a Null rule
 * and a setter. Both loading queries end in PreencheObjeto, which reads the listed columns found
 * in the recordset, applies the rule and hands the value to the setter.
 * PreencheDPParametrosSistema reuses ObtemDadosParametrosSistema and picks its object out of the
 * collection by company key. The two yes/no checks bypass the table and query a single column of
 * their own. Each public method passes Protege the value that stands for failure, so False or an
 * empty pointer can mean a failed read as well as a missing row.
 */
#include <mappers/configuracao/cMapParametrosSistema.h>

#include <mappers/frame/LeituraTolerante.h>

#include <domain/empresa/cDPParametrosSistema.h>

#include <ado/Recordset.h>
#include <ado/Types.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <com/Registry.h>
#include <functional>
#include <vector>

COM_REGISTER_CLASS(cMapParametrosSistema, "Jarnel.cMapParametrosSistema");

namespace {

// How a Null of a column is read: Zero gives 0 (the text "0" in a text
// property), Bruto takes the value as it is (a Null fails the row), Um is
// True exactly for 1.
enum class NuloParametro { Zero, Bruto, Um };

// One line of the column table. PreencheObjeto applies nulo first and calls atribui afterwards, so
// a setter sees the value after the Null rule.
struct ColunaParametro {
    const char* nome;
    NuloParametro nulo;
    // The cUtlGeral argument is there for the setters built by Decimais, which need it to make a
    // format text; the others ignore it.
    std::function<void(cDPParametrosSistema&, const rt::Variant&, cUtlGeral&)> atribui;
};

using Parametros = cDPParametrosSistema;

// T is deduced from the member pointer, so the same builder serves integer members of different
// widths and enum members. The member pointer is captured by value because the setter lives on in
// the static table after this call returns.
template <class T>
ColunaParametro Inteiro(const char* nome, NuloParametro nulo, T Parametros::*membro) {
    return {nome, nulo,
            [=](Parametros& p, const rt::Variant& v, cUtlGeral&) { p.*membro = static_cast<T>(rt::CLng(v)); }};
}
// Under the Um rule the value arrives here already as a Boolean, so a stored 2 ends as False;
// under Zero and Bruto it is the column's own value that CBool converts.
ColunaParametro Logico(const char* nome, NuloParametro nulo, bool Parametros::*membro) {
    return {nome, nulo, [=](Parametros& p, const rt::Variant& v, cUtlGeral&) { p.*membro = rt::CBool(v); }};
}
ColunaParametro Texto(const char* nome, NuloParametro nulo, std::string Parametros::*membro) {
    return {nome, nulo, [=](Parametros& p, const rt::Variant& v, cUtlGeral&) { p.*membro = rt::CStr(v); }};
}
// One column fills two members: the number of decimals and the format text made from it, so both
// come from the same read. The rule is fixed at Bruto, so a Null fails the row instead of passing
// for zero decimals.
ColunaParametro Decimais(const char* nome, uint8_t Parametros::*casas, std::string Parametros::*formato) {
    return {nome, NuloParametro::Bruto, [=](Parametros& p, const rt::Variant& v, cUtlGeral& u) {
                p.*casas = rt::CByte(v);
                p.*formato = u.CasasDecimais(p.*casas);
            }};
}

// Built on the first call and shared by all instances. A new parameter needs one line here and
// nothing in PreencheObjeto. The fk_empresa line must stay, because the Empresa it sets becomes
// the key in the collection.
const std::vector<ColunaParametro>& ColunasParametros() {
    static const std::vector<ColunaParametro> colunas = {
        Inteiro("fk_empresa", NuloParametro::Zero, &Parametros::Empresa),
        Texto("nivel1", NuloParametro::Zero, &Parametros::NivelGrupo1),
        Texto("nivel2", NuloParametro::Zero, &Parametros::NivelGrupo2),
        Texto("nivel3", NuloParametro::Zero, &Parametros::NivelGrupo3),
        Inteiro("rastreabilidade_produtos", NuloParametro::Bruto, &Parametros::RastreabilidadeProdutos),
        {"formato_plano", NuloParametro::Bruto,
         [](Parametros& p, const rt::Variant& v, cUtlGeral&) {
             // The level is the length of the format text, separators included: "9.9.99" gives
             // "6".
             p.FormatoPlanoConta = rt::CStr(v);
             p.NivelPlanoConta = std::to_string(rt::Len(p.FormatoPlanoConta));
         }},
        Inteiro("conta_contabil_fornecedor", NuloParametro::Zero, &Parametros::ContaContabilFornecedor),
        Inteiro("conta_contabil_transporte", NuloParametro::Zero, &Parametros::ContaContabilTransportadora),
        Inteiro("busca_orcamento", NuloParametro::Bruto, &Parametros::BuscaOrcamento),
        Decimais("decimal_custo", &Parametros::CasasDecimaisCusto, &Parametros::FormatoDecimalCusto),
        Decimais("decimal_estoque", &Parametros::CasasDecimaisEstoque, &Parametros::FormatoDecimalEstoque),
        Decimais("decimal_venda", &Parametros::CasasDecimaisVenda, &Parametros::FormatoDecimalVenda),
        Inteiro("custo_sem_imposto_entrada", NuloParametro::Bruto, &Parametros::TipoCalculodoCusto),
        Inteiro("tempo_reposicao_produto", NuloParametro::Zero, &Parametros::TempoReposicaoProd),
        Inteiro("prazo_entrega_fornecedor", NuloParametro::Zero, &Parametros::PrazoEntregaFor),
        Inteiro("dias_envio_cobranca_aut", NuloParametro::Zero, &Parametros::DiasEnvioCobAutomatica),
        Inteiro("integracao_ecommerce", NuloParametro::Zero, &Parametros::IntegracaoEcommerce),
        Inteiro("tipo_comissao", NuloParametro::Zero, &Parametros::TipoComissao),
        Inteiro("utiliza_autoriza_pedido_compra", NuloParametro::Zero, &Parametros::UtilizaAutorizaPedCompra),
        Logico("nao_altera_portador_baixa", NuloParametro::Zero, &Parametros::NaoAlteraPortadorBaixa),
        {"juros_composto", NuloParametro::Zero,
         [](Parametros& p, const rt::Variant& v, cUtlGeral&) {
             p.TipoCalcJuros = static_cast<eTipoJuros>(rt::CLng(v));
         }},
        {"juros_carteira", NuloParametro::Zero,
         [](Parametros& p, const rt::Variant& v, cUtlGeral&) { p.PercJurosFinan(rt::CDbl(v)); }},
        {"multa", NuloParametro::Zero,
         [](Parametros& p, const rt::Variant& v, cUtlGeral&) { p.PercMulta(rt::CCur(v)); }},
        Logico("replica_informacoes_cadastro", NuloParametro::Um, &Parametros::GravaReplCad),
        Inteiro("sub_codigos", NuloParametro::Zero, &Parametros::TrabalhaComSubCodigo),
        Inteiro("tipo_separacao", NuloParametro::Zero, &Parametros::SeparadorCodigoProduto),
        Logico("somente_vendas_em_aberto", NuloParametro::Um, &Parametros::SomenteVendasEmAberto),
        Inteiro("utiliza_tabela_precos", NuloParametro::Zero, &Parametros::UtilizaListaPreco),
        Inteiro("decimal_lista_preco", NuloParametro::Zero, &Parametros::VinculoListaPreco),
        Logico("estoque_negativo", NuloParametro::Zero, &Parametros::EstoqueNegativo),
        Inteiro("conta_funrural", NuloParametro::Zero, &Parametros::ContaFunRural),
        Logico("calcula_peso_automatico_venda", NuloParametro::Zero, &Parametros::CalculaPesoAutomaticoVenda),
        Texto("especie_padrao_venda", NuloParametro::Zero, &Parametros::EspeciePadraoVenda),
        Logico("imprimir_nome_fantasia_cliente", NuloParametro::Zero, &Parametros::ImprimirNomeFantasiaCliente),
        Logico("imprimir_pedido_via_estoquista", NuloParametro::Zero, &Parametros::ImprimirPedidoViaEstoquista),
        Inteiro("desconto_pedido", NuloParametro::Zero, &Parametros::ImpressaoSemMarcaDescontoOrcamento),
        Inteiro("desconto_progressivo", NuloParametro::Zero, &Parametros::TrabalhaComDescontoProgressivo),
        Logico("imprimir_referencia", NuloParametro::Bruto, &Parametros::ImpressaoCodigoReferencia),
        Logico("aplicar_desconto_total_produto", NuloParametro::Bruto, &Parametros::AplicarDescontoTotalProduto),
        Logico("utiliza_acrescimo_como_outras", NuloParametro::Bruto, &Parametros::UtilizaAcrescimoComoOutras),
        Logico("utiliza_dravix_commerce", NuloParametro::Bruto, &Parametros::UtilizaDravixCommerce),
    };
    return colunas;
}

}  // namespace

cMapParametrosSistema::cMapParametrosSistema() : cMapeador("cMapParametrosSistema", Nivel::Proprio) {}

// The collection and lido are touched only after all the columns were converted, so a row that
// fails halfway leaves both as they were.
bool cMapParametrosSistema::PreencheObjeto(ado::Recordset& rs, rt::Collection& colecao,
                                           std::shared_ptr<cDPParametrosSistema>* lido) {
    return Protege("PreencheObjeto", false, [&] {
        auto p = std::make_shared<cDPParametrosSistema>();
        for (const auto& c : ColunasParametros()) {
            rt::Variant v;
            // The member of a skipped column keeps the value its object was constructed with.
            if (!campo::SeExiste(rs, c.nome, v)) continue;  // a column of a later version
            switch (c.nulo) {
                case NuloParametro::Zero:
                    v = Utl().TrataNulos(v, false);
                    break;
                case NuloParametro::Um:
                    // Null and Empty are tested before CDbl, which must not be given them. A
                    // stored 1 gives True; 0, 2 and Null give False.
                    v = rt::Variant(!v.IsNull() && !v.IsEmpty() && rt::CDbl(v) == 1);
                    break;
                case NuloParametro::Bruto:
                    break;  // a Null raises in the conversion
            }
            c.atribui(*p, v, Utl());
        }
        // The key is the company number as text, so company 3 is found under "3", the same form
        // PreencheDPParametrosSistema looks up.
        colecao.Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(p->Empresa)));
        // lido is optional: the collection loader passes nullptr, the single-object loader takes
        // its result from here.
        if (lido) *lido = p;
        return true;
    });
}

// The LEFT JOIN keeps a company that has no group levels; its level columns come as Null and read
// as "0". Rows are keyed by fk_empresa, so the reading counts on one level row per company.
// colColecao must already point to a collection.
bool cMapParametrosSistema::ObtemDadosParametrosSistema(int32_t lngEmpresa,
                                                        std::shared_ptr<rt::Collection>& colColecao) {
    return Protege("cIMapParametrosSistema_ObtemDadosParametrosSistema", false, [&] {
        // The company's own row: each store keeps its parameters, and the
        // group levels joined are that company's.
        auto rs = Consulta(Utl().sqlNumero("SELECT * FROM dados_impressora DI LEFT JOIN niveis_codigo_grupo NCP ON "
                                           "NCP.empresa = DI.fk_empresa WHERE ",
                                           2, "DI.fk_empresa = ", lngEmpresa));
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            // The first unreadable row ends the read with False; rows added before it stay in the
            // caller's collection.
            if (!PreencheObjeto(*rs, *colColecao, nullptr)) {
                rs->Close();
                return false;
            }
        }
        rs->Close();
        return true;
    });
}

// Queries without the join, so the object carries no group levels from niveis_codigo_grupo. The
// pointer is empty when the logged company has no row and also when its row cannot be read.
std::shared_ptr<cDPParametrosSistema> cMapParametrosSistema::ObterParametrosSistema() {
    return Protege("cIMapParametrosSistema_ObterParametrosSistema", std::shared_ptr<cDPParametrosSistema>(),
                   [&]() -> std::shared_ptr<cDPParametrosSistema> {
                       // The logged store's parameters, never the first store's row.
                       auto rs = Consulta(Utl().sqlNumero("SELECT * FROM dados_impressora WHERE ", 2,
                                                          "fk_empresa = ", EmpresaLogada()));
                       if (!rs) return nullptr;
                       std::shared_ptr<cDPParametrosSistema> lido;
                       if (!rs->Eof()) {
                           // The collection only serves PreencheObjeto's signature and is dropped
                           // here; the object survives through lido. The return value needs no
                           // test, since a failed row leaves lido empty.
                           rt::Collection colecao;
                           PreencheObjeto(*rs, colecao, &lido);
                       }
                       rs->Close();
                       return lido;
                   });
}

// The caller's pointer is changed to a newly read object; the old object is not refilled, so
// anyone else holding it keeps the old values.
bool cMapParametrosSistema::PreencheDPParametrosSistema(std::shared_ptr<cDPParametrosSistema>& cDPParametro) {
    return Protege("cIMapParametrosSistema_PreencheDPParametrosSistema", false, [&] {
        if (!cDPParametro) return false;
        // Reading into a collection of its own means cDPParametro is replaced only once the
        // company's entry was found.
        auto colecao = std::make_shared<rt::Collection>();
        const std::string chave = std::to_string(cDPParametro->Empresa);
        if (!ObtemDadosParametrosSistema(cDPParametro->Empresa, colecao)) return false;
        if (!colecao->Exists(chave)) return false;
        cDPParametro = colecao->ItemAs<cDPParametrosSistema>(rt::Variant(chave));
        return true;
    });
}

// A Null time counts as 0, so Null, 0 and a negative time all lead to the message, while a missing
// row or a failed query returns before it.
bool cMapParametrosSistema::ValidaTempoReposicao(int32_t lngEmpresa) {
    return Protege("ValidaTempoReposicao", false, [&] {
        auto rs = Consulta(Utl().sqlNumero("SELECT tempo_reposicao_produto FROM dados_impressora WHERE ", 2,
                                           "fk_empresa = ", lngEmpresa));
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        const double tempo = rt::CDbl(Utl().TrataNulos((*rs)("tempo_reposicao_produto"), false));
        // The value is already copied into tempo, so the recordset is closed before the message
        // goes out.
        rs->Close();
        if (tempo > 0) return true;
        Erros().Alerta("Informe um valor para o tempo de reposição nos parâmetros do sistema!", 64);
        return false;
    });
}

// A missing row and a Null both mean that accounting is not used; any value other than 0 means it
// is.
bool cMapParametrosSistema::VerificarUtilizacaoContabil(int32_t lngEmpresa) {
    return Protege("VerificarUtilizacaoContabil", false, [&] {
        auto rs = Consulta(Utl().sqlNumero("SELECT controlar_contabil FROM dados_impressora WHERE ", 2,
                                           "fk_empresa = ", lngEmpresa));
        if (!rs) return false;
        // The Eof test must come first, because the column can only be read while there is a
        // current row.
        const bool usa = !rs->Eof() && rt::CDbl(Utl().TrataNulos((*rs)("controlar_contabil"), false)) != 0;
        rs->Close();
        return usa;
    });
}
