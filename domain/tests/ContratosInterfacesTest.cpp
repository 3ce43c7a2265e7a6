// The interface classes as their callers meet them: each is created by its
// ProgID and answers the empty value of its result; an implementation
// reached through it sees optional arguments, recordsets and by-reference
// outputs as the contracts promise.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <com/Com.h>

#include <ado/Recordset.h>
#include <rt/Collection.h>
#include <rt/Variant.h>

#include "FalsosInterfaces.h"
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/pessoas/cDPCliente.h>

#include <string>
#include <typeinfo>
#include <vector>

// --- Every interface by its name ---

template <class I>
class InterfacePeloNome : public testing::Test {};

TYPED_TEST_SUITE(InterfacePeloNome, TodasAsInterfaces);

// The ProgID gives the interface class itself, which the caller uses as it
// would an implementing object; an implementing object handed over as a
// plain object (as the creators return one) is reached through the interface.
TYPED_TEST(InterfacePeloNome, IsCreatedByItsProgIdAndReachesAnImplementation) {
    const std::string progId = std::string("InterFaces.") + Falso<TypeParam>::Nome;
    auto vazia = com::CreateObjectAs<TypeParam>(progId);
    ASSERT_TRUE(vazia);
    EXPECT_EQ(typeid(*vazia), typeid(TypeParam)) << progId;

    rt::ObjectPtr implementacao = std::make_shared<Falso<TypeParam>>();
    auto pelaInterface = com::QueryInterface<TypeParam>(implementacao);
    EXPECT_EQ(typeid(*pelaInterface), typeid(Falso<TypeParam>));
}

// --- The empty answers of the interface class itself ---

TEST(InterfaceVaziaRespostas, EachResultKindAnswersItsEmptyValue) {
    auto chamador = std::make_shared<cIChamadorPontoNet>();
    int32_t codigo = 7;
    int32_t meses = 3;
    auto emails = eTipoEmailFornecedorCliente{};
    std::string mensagem = "x";

    // A keyed collection that may be "no object" answers no object, never an
    // empty collection: the caller tests for it.
    EXPECT_EQ(chamador->ChamarAnaliseCompras(codigo, meses), nullptr);
    EXPECT_TRUE(chamador->ObtenhaEmailsDoCliente(codigo, emails).empty());
    EXPECT_TRUE(chamador->ObtenhaCnaesServicoCadastrados().empty());
    EXPECT_TRUE(chamador->ApresenteTelaMunicipiosSetec().IsEmpty());
    EXPECT_EQ(chamador->ObtenhaRetencaoServico(codigo), "");
    EXPECT_EQ(chamador->ObterUltimaEmpresaLogada(), 0);
    EXPECT_FALSE(chamador->AtualizarUltimoUsuarioLogado(mensagem));
    EXPECT_EQ(chamador->AbrirConsultaCNPJReceita(mensagem), nullptr);
    EXPECT_EQ(codigo, 7);
    EXPECT_EQ(mensagem, "x");

    auto movimento = std::make_shared<cIDisplayMovimento>();
    rt::Currency total(150), definicao(1), percentual(5);
    EXPECT_EQ(movimento->ChamaTelaOportunidadeDescontoTotalDaVenda(total, definicao, percentual), rt::Currency());
    EXPECT_EQ(total, rt::Currency(150));

    auto relatorios = std::make_shared<cIDisplayRelatorios>();
    std::shared_ptr<cDPMovimentacaoConsumo> consumo;
    bool tipo = true;
    EXPECT_TRUE(relatorios->ImpressaoConsumo(consumo, tipo).IsEmpty());
    EXPECT_FALSE(relatorios->ImpressaoPedidoMercadoria(10));

    auto produtos = std::make_shared<cIMapProduto>();
    EXPECT_EQ(produtos->ValidaBloqueioEmbalagem("000123"), nullptr);
    std::string codigo13 = "7891234567895";
    EXPECT_EQ(produtos->obtemProdutoConsumo(codigo13), nullptr);

    auto inventario = std::make_shared<cIMapInventario>();
    EXPECT_EQ(inventario->RetornaMesAnoUltimoInventarioFechado(1), rt::Date());

    auto fechamento = std::make_shared<cIMapFechamentoCaixa>();
    std::string data = "2026-12-16";
    EXPECT_EQ(fechamento->ObterCaixasDia(data), nullptr);

    auto enderecos = std::make_shared<cIMapEnderecoEstoque>();
    EXPECT_EQ(enderecos->ObterSaldoTotalDosEnderecosEstoque(codigo13), 0.0);

    // An array handed in is left as it came.
    auto bancos = std::make_shared<cIMapBancos>();
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados(2);
    bancos->PreencheComboPesquisa(campos, metaDados);
    EXPECT_EQ(metaDados.size(), 2u);
}

// --- Optional arguments passed by reference ---

namespace {

class TelaCadastrosDeTeste : public cIDisplayCadastros {
public:
    bool informado = false;
    std::shared_ptr<cDPCliente> recebido;
    std::shared_ptr<cDPCliente> escolhido = std::make_shared<cDPCliente>();

    bool ConsultaCliente(bool, RefOpcional<std::shared_ptr<cDPCliente>> DPCliente, bool) override {
        informado = DPCliente.Informado();
        recebido = DPCliente();
        DPCliente() = escolhido;  // the lookup hands back the client picked
        return true;
    }
    std::shared_ptr<cDPRetornoConsulta> ConsultasCadastros(eConsultaCadastro&,
                                                           RefOpcional<bool> bolMostrarInativo) override {
        mostrarInativo = *bolMostrarInativo;
        *bolMostrarInativo = true;
        return nullptr;
    }
    bool mostrarInativo = true;
};

class TelaQueRepassa : public cIDisplayCadastros {
public:
    std::shared_ptr<cIDisplayCadastros> interna;
    bool ConsultaCliente(bool crud, RefOpcional<std::shared_ptr<cDPCliente>> DPCliente, bool inativo) override {
        return interna->ConsultaCliente(crud, DPCliente, inativo);
    }
};

}  // namespace

TEST(ArgumentoOpcionalPorReferencia, AGivenObjectIsTheCallersVariableAndIsReplaced) {
    auto implementacao = std::make_shared<TelaCadastrosDeTeste>();
    std::shared_ptr<cIDisplayCadastros> tela = implementacao;
    auto cliente = std::make_shared<cDPCliente>();
    auto antes = cliente;

    EXPECT_TRUE(tela->ConsultaCliente(true, cliente));
    EXPECT_TRUE(implementacao->informado);
    EXPECT_EQ(implementacao->recebido, antes);
    EXPECT_EQ(cliente, implementacao->escolhido);
}

TEST(ArgumentoOpcionalPorReferencia, AnOmittedObjectArrivesAsNoObjectAndItsChangeStaysInside) {
    auto implementacao = std::make_shared<TelaCadastrosDeTeste>();
    std::shared_ptr<cIDisplayCadastros> tela = implementacao;

    EXPECT_TRUE(tela->ConsultaCliente(false));
    EXPECT_FALSE(implementacao->informado);
    EXPECT_EQ(implementacao->recebido, nullptr);
    // A second omitted call starts empty again.
    EXPECT_TRUE(tela->ConsultaCliente(false));
    EXPECT_EQ(implementacao->recebido, nullptr);
}

TEST(ArgumentoOpcionalPorReferencia, AnOmittedScalarArrivesAsItsEmptyValue) {
    auto implementacao = std::make_shared<TelaCadastrosDeTeste>();
    std::shared_ptr<cIDisplayCadastros> tela = implementacao;
    auto consulta = eConsultaCadastro{};

    tela->ConsultasCadastros(consulta);
    EXPECT_FALSE(implementacao->mostrarInativo);

    bool inativos = false;
    tela->ConsultasCadastros(consulta, inativos);
    EXPECT_TRUE(inativos);
}

TEST(ArgumentoOpcionalPorReferencia, PassedOnItStillReachesTheCallersVariableOrStaysOmitted) {
    auto interna = std::make_shared<TelaCadastrosDeTeste>();
    auto repassa = std::make_shared<TelaQueRepassa>();
    repassa->interna = interna;
    std::shared_ptr<cIDisplayCadastros> tela = repassa;

    auto cliente = std::make_shared<cDPCliente>();
    tela->ConsultaCliente(true, cliente);
    EXPECT_TRUE(interna->informado);
    EXPECT_EQ(cliente, interna->escolhido);

    tela->ConsultaCliente(true);
    EXPECT_FALSE(interna->informado);
    EXPECT_EQ(interna->recebido, nullptr);
}

// --- Recordsets and by-reference outputs ---

namespace {

class RelatoriosDeTeste : public cIDisplayRelatorios {
public:
    std::shared_ptr<ado::Recordset> vendas;
    void RelatorioVendaGeral(rt::Variant& rsVendas, std::shared_ptr<dtoRelVendaGeral>&) override {
        vendas = rsVendas.AsObject<ado::Recordset>();
    }
};

class ChamadorDeTeste : public cIChamadorPontoNet {
public:
    std::shared_ptr<ado::Recordset> carne;
    void ImprimirCarne(const std::shared_ptr<ado::Recordset>& recordSet) override { carne = recordSet; }
};

class CadastrosQueDevolvem : public cIDisplayCadastros {
public:
    // The licence screen hands back what the user chose.
    bool cadastroLicencaProdutoPF(int32_t& intCodigo, std::string& strLicenca, std::string& strRazaoSocial) override {
        intCodigo = 40012;
        strLicenca = "PF-0042";
        strRazaoSocial = "Química Paraná Ltda";
        return true;
    }
};

}  // namespace

TEST(RecordsetNaInterface, AVariantCarriesTheRecordsetToTheImplementation) {
    auto implementacao = std::make_shared<RelatoriosDeTeste>();
    std::shared_ptr<cIDisplayRelatorios> relatorios = implementacao;
    auto rs = std::make_shared<ado::Recordset>();
    rt::Variant rsVendas(rs);
    std::shared_ptr<dtoRelVendaGeral> filtros;

    relatorios->RelatorioVendaGeral(rsVendas, filtros);
    EXPECT_EQ(implementacao->vendas, rs);

    auto chamador = std::make_shared<ChamadorDeTeste>();
    std::shared_ptr<cIChamadorPontoNet> pelaInterface = chamador;
    pelaInterface->ImprimirCarne(rs);
    EXPECT_EQ(chamador->carne, rs);
}

TEST(SaidaPorReferencia, TheCallerReadsWhatTheMemberWrote) {
    std::shared_ptr<cIDisplayCadastros> tela = std::make_shared<CadastrosQueDevolvem>();
    int32_t codigo = 0;
    std::string licenca, razao;

    EXPECT_TRUE(tela->cadastroLicencaProdutoPF(codigo, licenca, razao));
    EXPECT_EQ(codigo, 40012);  // a client code above the 16-bit range
    EXPECT_EQ(licenca, "PF-0042");
    EXPECT_EQ(razao, "Química Paraná Ltda");
}

// --- Mapper contracts: progress, search fields, recordset results ---

namespace {

// A long mapper loop publishes where it stands; the screen's timer asks.
class EstoqueEmProcessamento : public Falso<cIMapEstoque> {
public:
    void RetornaDadosProgressBar(int32_t& lngRegistroTotal, int32_t& lngRegistroUn,
                                 std::string& strDescBarras) override {
        lngRegistroTotal = 250;
        lngRegistroUn = 75;
        strDescBarras = "Processando estoque normal...";
    }
};

class BancosComCampos : public Falso<cIMapBancos> {
public:
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override {
        colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
        colColecaoMetaDados->Adicione("Código", "BC.codigo", "banco", eTipodeDados::Numerico, 0);
        colColecaoMetaDados->Adicione("Nome", "BC.nome", "banco", eTipodeDados::Alfanumerico, 1);
        cDPMetaDado = colColecaoMetaDados->MetaDados();
    }
};

class ProdutoComBloqueio : public Falso<cIMapProduto> {
public:
    std::shared_ptr<ado::Recordset> embalagens = std::make_shared<ado::Recordset>();
    std::shared_ptr<ado::Recordset> ValidaBloqueioEmbalagem(const std::string&) override { return embalagens; }
};

class NotasDeServico : public Falso<cIMapNFSe> {
public:
    bool inicialInformada = true;
    rt::Variant inicial = "não lido";
    std::shared_ptr<rt::Collection> ObterRegistros(std::string&, std::string&, std::string&,
                                                   RefOpcional<rt::Variant> strDataInicial, RefOpcional<rt::Variant>,
                                                   RefOpcional<std::string>) override {
        inicialInformada = strDataInicial.Informado();
        inicial = strDataInicial();
        return nullptr;
    }
};

}  // namespace

TEST(SaidaPorReferencia, TheProgressTimerReadsWhatTheMapperPublished) {
    std::shared_ptr<cIMapEstoque> estoque = std::make_shared<EstoqueEmProcessamento>();
    int32_t total = 0, atual = 0;
    std::string descricao;

    estoque->RetornaDadosProgressBar(total, atual, descricao);
    EXPECT_EQ(total, 250);
    EXPECT_EQ(atual, 75);
    EXPECT_EQ(descricao, "Processando estoque normal...");

    // The interface class itself leaves the timer's variables alone.
    cIMapEstoque vazio;
    vazio.RetornaDadosProgressBar(total, atual, descricao);
    EXPECT_EQ(total, 250);
}

TEST(ArrayPorReferencia, TheSearchFieldsComeBackZeroBasedInTheCallersArray) {
    std::shared_ptr<cIMapBancos> bancos = std::make_shared<BancosComCampos>();
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;

    bancos->PreencheComboPesquisa(campos, metaDados);
    ASSERT_EQ(metaDados.size(), 2u);
    EXPECT_EQ(metaDados[0]->ValorVisao, "Código");
    EXPECT_EQ(metaDados[1]->ValorPersistencia, "BC.nome");
    ASSERT_TRUE(campos);
}

TEST(RecordsetNaInterface, AMapperAnswersARecordsetThroughItsInterface) {
    auto implementacao = std::make_shared<ProdutoComBloqueio>();
    std::shared_ptr<cIMapProduto> produtos = implementacao;
    EXPECT_EQ(produtos->ValidaBloqueioEmbalagem("000123"), implementacao->embalagens);
}

TEST(ArgumentoOpcionalPorReferencia, AnOmittedVariantArrivesEmptyAndIsToldApart) {
    auto implementacao = std::make_shared<NotasDeServico>();
    std::shared_ptr<cIMapNFSe> notas = implementacao;
    std::string campo = "Cliente", criterio = "Contém", filtro = "Silva";

    notas->ObterRegistros(campo, criterio, filtro);
    EXPECT_FALSE(implementacao->inicialInformada);
    EXPECT_TRUE(implementacao->inicial.IsEmpty());

    rt::Variant inicio = rt::Variant::Null();
    notas->ObterRegistros(campo, criterio, filtro, inicio);
    EXPECT_TRUE(implementacao->inicialInformada);
    EXPECT_TRUE(implementacao->inicial.IsNull());
}
