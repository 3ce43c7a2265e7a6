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
enum class Nulo { Zero, Bruto, Um };

struct Coluna {
    const char* nome;
    Nulo nulo;
    std::function<void(cDPParametrosSistema&, const rt::Variant&, cUtlGeral&)> atribui;
};

using P = cDPParametrosSistema;

template <class T>
Coluna Inteiro(const char* nome, Nulo nulo, T P::*membro) {
    return {nome, nulo, [=](P& p, const rt::Variant& v, cUtlGeral&) { p.*membro = static_cast<T>(rt::CLng(v)); }};
}
Coluna Logico(const char* nome, Nulo nulo, bool P::*membro) {
    return {nome, nulo, [=](P& p, const rt::Variant& v, cUtlGeral&) { p.*membro = rt::CBool(v); }};
}
Coluna Texto(const char* nome, Nulo nulo, std::string P::*membro) {
    return {nome, nulo, [=](P& p, const rt::Variant& v, cUtlGeral&) { p.*membro = rt::CStr(v); }};
}
Coluna Decimais(const char* nome, uint8_t P::*casas, std::string P::*formato) {
    return {nome, Nulo::Bruto, [=](P& p, const rt::Variant& v, cUtlGeral& u) {
                p.*casas = rt::CByte(v);
                p.*formato = u.CasasDecimais(p.*casas);
            }};
}

const std::vector<Coluna>& Colunas() {
    static const std::vector<Coluna> colunas = {
        Inteiro("fk_empresa", Nulo::Zero, &P::Empresa),
        Texto("nivel1", Nulo::Zero, &P::NivelGrupo1),
        Texto("nivel2", Nulo::Zero, &P::NivelGrupo2),
        Texto("nivel3", Nulo::Zero, &P::NivelGrupo3),
        Inteiro("rastreabilidade_produtos", Nulo::Bruto, &P::RastreabilidadeProdutos),
        {"formato_plano", Nulo::Bruto,
         [](P& p, const rt::Variant& v, cUtlGeral&) {
             p.FormatoPlanoConta = rt::CStr(v);
             p.NivelPlanoConta = std::to_string(rt::Len(p.FormatoPlanoConta));
         }},
        Inteiro("conta_contabil_fornecedor", Nulo::Zero, &P::ContaContabilFornecedor),
        Inteiro("conta_contabil_transporte", Nulo::Zero, &P::ContaContabilTransportadora),
        Inteiro("busca_orcamento", Nulo::Bruto, &P::BuscaOrcamento),
        Decimais("decimal_custo", &P::CasasDecimaisCusto, &P::FormatoDecimalCusto),
        Decimais("decimal_estoque", &P::CasasDecimaisEstoque, &P::FormatoDecimalEstoque),
        Decimais("decimal_venda", &P::CasasDecimaisVenda, &P::FormatoDecimalVenda),
        Inteiro("custo_sem_imposto_entrada", Nulo::Bruto, &P::TipoCalculodoCusto),
        Inteiro("tempo_reposicao_produto", Nulo::Zero, &P::TempoReposicaoProd),
        Inteiro("prazo_entrega_fornecedor", Nulo::Zero, &P::PrazoEntregaFor),
        Inteiro("dias_envio_cobranca_aut", Nulo::Zero, &P::DiasEnvioCobAutomatica),
        Inteiro("integracao_ecommerce", Nulo::Zero, &P::IntegracaoEcommerce),
        Inteiro("tipo_comissao", Nulo::Zero, &P::TipoComissao),
        Inteiro("utiliza_autoriza_pedido_compra", Nulo::Zero, &P::UtilizaAutorizaPedCompra),
        Logico("nao_altera_portador_baixa", Nulo::Zero, &P::NaoAlteraPortadorBaixa),
        {"juros_composto", Nulo::Zero,
         [](P& p, const rt::Variant& v, cUtlGeral&) { p.TipoCalcJuros = static_cast<eTipoJuros>(rt::CLng(v)); }},
        {"juros_carteira", Nulo::Zero, [](P& p, const rt::Variant& v, cUtlGeral&) { p.PercJurosFinan(rt::CDbl(v)); }},
        {"multa", Nulo::Zero, [](P& p, const rt::Variant& v, cUtlGeral&) { p.PercMulta(rt::CCur(v)); }},
        Logico("replica_informacoes_cadastro", Nulo::Um, &P::GravaReplCad),
        Inteiro("sub_codigos", Nulo::Zero, &P::TrabalhaComSubCodigo),
        Inteiro("tipo_separacao", Nulo::Zero, &P::SeparadorCodigoProduto),
        Logico("somente_vendas_em_aberto", Nulo::Um, &P::SomenteVendasEmAberto),
        Inteiro("utiliza_tabela_precos", Nulo::Zero, &P::UtilizaListaPreco),
        Inteiro("decimal_lista_preco", Nulo::Zero, &P::VinculoListaPreco),
        Logico("estoque_negativo", Nulo::Zero, &P::EstoqueNegativo),
        Inteiro("conta_funrural", Nulo::Zero, &P::ContaFunRural),
        Logico("calcula_peso_automatico_venda", Nulo::Zero, &P::CalculaPesoAutomaticoVenda),
        Texto("especie_padrao_venda", Nulo::Zero, &P::EspeciePadraoVenda),
        Logico("imprimir_nome_fantasia_cliente", Nulo::Zero, &P::ImprimirNomeFantasiaCliente),
        Logico("imprimir_pedido_via_estoquista", Nulo::Zero, &P::ImprimirPedidoViaEstoquista),
        Inteiro("desconto_pedido", Nulo::Zero, &P::ImpressaoSemMarcaDescontoOrcamento),
        Inteiro("desconto_progressivo", Nulo::Zero, &P::TrabalhaComDescontoProgressivo),
        Logico("imprimir_referencia", Nulo::Bruto, &P::ImpressaoCodigoReferencia),
        Logico("aplicar_desconto_total_produto", Nulo::Bruto, &P::AplicarDescontoTotalProduto),
        Logico("utiliza_acrescimo_como_outras", Nulo::Bruto, &P::UtilizaAcrescimoComoOutras),
        Logico("utiliza_dravix_commerce", Nulo::Bruto, &P::UtilizaDravixCommerce),
    };
    return colunas;
}

}  // namespace

cMapParametrosSistema::cMapParametrosSistema() : cMapeador("cMapParametrosSistema", Nivel::Proprio) {}

bool cMapParametrosSistema::PreencheObjeto(ado::Recordset& rs, rt::Collection& colecao,
                                           std::shared_ptr<cDPParametrosSistema>* lido) {
    return Protege("PreencheObjeto", false, [&] {
        auto p = std::make_shared<cDPParametrosSistema>();
        for (const auto& c : Colunas()) {
            rt::Variant v;
            if (!campo::SeExiste(rs, c.nome, v)) continue;  // a column of a later version
            switch (c.nulo) {
                case Nulo::Zero: v = Utl().TrataNulos(v, false); break;
                case Nulo::Um: v = rt::Variant(!v.IsNull() && !v.IsEmpty() && rt::CDbl(v) == 1); break;
                case Nulo::Bruto: break;  // a Null raises in the conversion
            }
            c.atribui(*p, v, Utl());
        }
        colecao.Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(p->Empresa)));
        if (lido) *lido = p;
        return true;
    });
}

bool cMapParametrosSistema::ObtemDadosParametrosSistema(int32_t lngEmpresa,
                                                        std::shared_ptr<rt::Collection>& colColecao) {
    return Protege("cIMapParametrosSistema_ObtemDadosParametrosSistema", false, [&] {
        auto rs = Consulta(Utl().sqlNumero("SELECT * FROM dados_impressora DI LEFT JOIN niveis_codigo_grupo NCP ON ", 2,
                                           "NCP.empresa = ", lngEmpresa));
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            if (!PreencheObjeto(*rs, *colColecao, nullptr)) {
                rs->Close();
                return false;
            }
        }
        rs->Close();
        return true;
    });
}

std::shared_ptr<cDPParametrosSistema> cMapParametrosSistema::ObterParametrosSistema() {
    return Protege("cIMapParametrosSistema_ObterParametrosSistema", std::shared_ptr<cDPParametrosSistema>(),
                   [&]() -> std::shared_ptr<cDPParametrosSistema> {
                       auto rs = Consulta("SELECT * FROM dados_impressora");
                       if (!rs) return nullptr;
                       std::shared_ptr<cDPParametrosSistema> lido;
                       if (!rs->Eof()) {
                           rt::Collection colecao;
                           PreencheObjeto(*rs, colecao, &lido);
                       }
                       rs->Close();
                       return lido;
                   });
}

bool cMapParametrosSistema::PreencheDPParametrosSistema(std::shared_ptr<cDPParametrosSistema>& cDPParametro) {
    return Protege("cIMapParametrosSistema_PreencheDPParametrosSistema", false, [&] {
        if (!cDPParametro) return false;
        auto colecao = std::make_shared<rt::Collection>();
        const std::string chave = std::to_string(cDPParametro->Empresa);
        if (!ObtemDadosParametrosSistema(cDPParametro->Empresa, colecao)) return false;
        if (!colecao->Exists(chave)) return false;
        cDPParametro = colecao->ItemAs<cDPParametrosSistema>(rt::Variant(chave));
        return true;
    });
}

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
        rs->Close();
        if (tempo > 0) return true;
        Erros().Alerta("Informe um valor para o tempo de reposição nos parâmetros do sistema!", 64);
        return false;
    });
}

bool cMapParametrosSistema::VerificarUtilizacaoContabil(int32_t lngEmpresa) {
    return Protege("VerificarUtilizacaoContabil", false, [&] {
        auto rs = Consulta(Utl().sqlNumero("SELECT controlar_contabil FROM dados_impressora WHERE ", 2,
                                           "fk_empresa = ", lngEmpresa));
        if (!rs) return false;
        const bool usa = !rs->Eof() && rt::CDbl(Utl().TrataNulos((*rs)("controlar_contabil"), false)) != 0;
        rs->Close();
        return usa;
    });
}
