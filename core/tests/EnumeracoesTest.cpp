#include <core/cDeclaracaoTipos.h>
#include <core/Enumeracoes.h>

#include <gtest/gtest.h>

namespace {

TEST(Enumeracoes, TodosDosMovimentosEhMenosUmEComprasEhZero) {
    // A filter that selects every movement compares with -1, never with 0.
    EXPECT_EQ(ValorEnum(ETipoMovimento::Todos), -1);
    EXPECT_EQ(ValorEnum(ETipoMovimento::Compras), 0);
    EXPECT_NE(ETipoMovimento::Todos, EnumDe<ETipoMovimento>(0));
    EXPECT_EQ(ValorEnum(ETipoMovimento::RetornoVenda), 20);
}

TEST(Enumeracoes, ZeroEhMembroOndeAListaComecaEmZero) {
    EXPECT_EQ(EnumDe<TipoDocumento>(0), TipoDocumento::Nenhum);
    EXPECT_EQ(EnumDe<eTipoStatusTitFin>(0), eTipoStatusTitFin::Todos);
    EXPECT_EQ(EnumDe<eTipoDefinicaoPessoa>(0), eTipoDefinicaoPessoa::NaoDefinida);
    EXPECT_EQ(EnumDe<PropriedadesCompartilhadas>(0), PropriedadesCompartilhadas::DadosConexao);
}

TEST(Enumeracoes, ValorGravadoForaDosMembrosSobrevive) {
    static_assert(sizeof(eTipoTributo) == 4 && std::is_same_v<std::underlying_type_t<eTipoTributo>, int32_t>);
    for (int32_t gravado : {0, 17, -5, 2147483647}) {
        eTipoTributo t = EnumDe<eTipoTributo>(gravado);
        EXPECT_EQ(ValorEnum(t), gravado);
    }
}

TEST(Enumeracoes, ValoresQueOutrosMembrosUsamComoChave) {
    struct Caso {
        int32_t obtido, esperado;
    };
    const Caso casos[] = {
        {ValorEnum(eTipoTributo::ICMS), 1},
        {ValorEnum(eTipoTributo::BaseCalculoIPI), 16},
        {ValorEnum(eTipoValor::Valor), 2},
        {ValorEnum(eTipoParametroCalculo::CalculaSustituicao), 9},
        {ValorEnum(eTipoDatasVerificacaoSistema::DataEstoque), 2},
        {ValorEnum(eTipoDatasVerificacaoSistema::DataEnvioCobrancaAut), 5},
        {ValorEnum(PropriedadesCompartilhadas::GravaReplCad), 9},
        {ValorEnum(eConsultaCadastro::ConsultaFormaFaturamento), 38},
        {ValorEnum(eConsultaCadastroNet::rastreabilidade), 28},
        {ValorEnum(eTipoLiberacaoSenha::Estoque), 19},
        {ValorEnum(eTipoPedidoLiberacaoSenha::EstoqueNegavito), 11},
        {ValorEnum(eRelatorioFinanceiro::ReceberPorGrupoProduto), 18},
        {ValorEnum(ETipoCampoLayoutImpRast::QtdeUnidade), 5},
        {ValorEnum(eRegimeEspecialTributacao::MicroempresarioEmpresaPequenoPorte), 6},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

TEST(Registros, SaoCopiadosNaAtribuicao) {
    TRecordAtualizacao a{"produto", "preco", "codigo", eTipodeDados::Valor, eTipodeDados::Numerico};
    TRecordAtualizacao b = a;
    b.Tabela = "grupo";
    EXPECT_EQ(a.Tabela, "produto");
    EXPECT_EQ(b.TipoCampoAtualizacao, eTipodeDados::Valor);

    TDadosCurvaABC classe{"A", rt::Currency::FromRaw(12345), 3};
    TDadosCurvaABC copia = classe;
    copia.QtdRegistroClasse = 4;
    EXPECT_EQ(classe.QtdRegistroClasse, 3);
    EXPECT_EQ(copia.ValordaClasse.Raw(), 12345);
}

} // namespace
