#include <mappers/testing/MapeadoresTest.h>

#include <mappers/servicos/cMapNFSe.h>

#include <domain/fiscal/cDPConsultaNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSeItem.h>
#include <domain/fiscal/cDPLocalPrestacaoNFSe.h>
#include <domain/fiscal/cDPTomadorNfse.h>
#include <domain/pessoas/cDPCliente.h>

#include <rt/Format.h>

namespace {

// Every table an invoice writes.
const char* const kTabelas[] = {"tb_nfse", "tb_nfse_item", "tb_nfse_item_valores", "tb_nfse_servico",
                                "tb_nfse_servico_valores", "tb_nfse_servico_local_prestacao", "tb_auditoria_nfse"};

class NFSeTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        std::string limpa;
        for (const char* t : kTabelas) limpa += std::string("DELETE FROM ") + t + "; ";
        Db().Exec(limpa +
                  "DELETE FROM produto; DELETE FROM tb_cnae_servico; DELETE FROM cadastro_cidades; DELETE FROM cliente; "
                  "DELETE FROM empresas WHERE codigo IN (3, 4); "
                  "INSERT INTO empresas (codigo, nome, telefone, codigo_tributacao_municipio) VALUES "
                  "(3, 'Loja Modelo', '1133334444', '0107'), (4, 'Filial Norte', '9232325555', '0208'); "
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado, codigo_municipio) VALUES "
                  "(10, 'São Paulo', 'SP', 3550308); "
                  "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, telefone, endereco, bairro, "
                  "codigo_cidade, cep) VALUES (7, 'Padaria Pão Quente Ltda', 'Pão Quente', '11222333000181', "
                  "'1122223333', 'Av. São João', 'Centro', 10, '01035-000'); "
                  "INSERT INTO tb_cnae_servico (pk_cnae_servico, codigo_cnae, descricao_atividade, "
                  "codigo_lista_servico) VALUES (1, '9511800', 'Reparo de computadores', '14.01'); "
                  "INSERT INTO produto (codigo, descricao, fk_cnae_servico) VALUES ('S1', 'MANUTENCAO', 1), "
                  "('S2', 'INSTALACAO', 1), ('P9', 'PARAFUSO', NULL)");
    }
    static std::shared_ptr<cDPEmissaoNFSeItem> Item(std::string codigo, double total, double iss) {
        auto i = std::make_shared<cDPEmissaoNFSeItem>();
        i->CodigoServico = std::move(codigo);
        i->DescricaoServico = "Serviço de " + i->CodigoServico;
        i->Unidade = "UN";
        i->Quantidade = 1;
        i->ValorUnitario = total;
        i->ValorTotal = total;
        i->ValorISS = iss;
        i->AliquotaISS = 5;
        i->ValorPis = 0.65;
        i->ValorCofins = 3;
        i->ValorLiquido = total;
        return i;
    }
    static std::shared_ptr<cDPEmissaoNFSe> Nota(int16_t local = 5) {
        auto n = std::make_shared<cDPEmissaoNFSe>();
        n->Emissao = rt::DateSerial(2026, 12, 10);
        n->Competencia = rt::DateSerial(2026, 12, 1);
        n->IndiceLocalPrestacao = local;
        n->NaturezaOperacao = "1";
        n->OperacaoTributacao = "T";
        n->CodigoPrestador = "3";
        n->CodigoTomador = "7";
        n->ValorTotal = 150;
        n->Itens->Add(rt::Variant(Item("S1", 100, 5)));
        n->Itens->Add(rt::Variant(Item("S2", 50, 2.5)));
        auto& l = *n->LocalPrestacao;
        l.TipoLogradouro = "Avenida";
        l.Endereco = "São João";
        l.Numero = "100";
        l.Bairro = "Centro";
        l.CodigoCidade = "10";
        l.CEP = "01035-000";
        l.Estado = "SP";
        return n;
    }
    std::string Contagens() {
        std::string r;
        for (const char* t : kTabelas) r += (r.empty() ? "" : ",") + Linhas(std::string("SELECT count(*) FROM ") + t);
        return r;
    }
    std::shared_ptr<cDPEmissaoNFSe> Grava(std::shared_ptr<cDPEmissaoNFSe> n) {
        cMapNFSe mapa;
        EXPECT_TRUE(mapa.InserirNFSe(n));
        return n;
    }
};

TEST_F(NFSeTest, GravaANotaInteira) {
    prps.CompartilharItem(PropriedadesCompartilhadas::UtilizaReplicacao, int32_t{1});
    auto n = Grava(Nota(5));
    EXPECT_EQ(Contagens(), "1,2,2,1,1,1,1");
    EXPECT_EQ(std::to_string(n->Numero), Valor("SELECT pk_nfse FROM tb_nfse"));
    EXPECT_EQ(Linhas("SELECT rps_numero, rps_serie, rps_tipo, fk_empresa, fk_cliente, fk_transportadora, "
                     "placa_veiculo, tipo_frete, status_rps FROM tb_nfse"),
              "0,UNICA,1,3,7,0,,1,0");
    EXPECT_EQ(Linhas("SELECT sequencia, codigo, cnae, codigo_lista_servico, codigo_tributacao_municipio, retencao_iss, "
                     "responsavel_retencao FROM tb_nfse_item ORDER BY sequencia"),
              "1,S1,9511800,14.01,0107,1,1|2,S2,9511800,14.01,0107,1,1");
    EXPECT_EQ(Linhas("SELECT V.valor_total, V.valor_iss_retido, V.base_calculo_retido, V.aliquota_iss_retido FROM "
                     "tb_nfse_item_valores V JOIN tb_nfse_item I ON I.pk_nfse_item = V.fk_nfse_item ORDER BY I.sequencia"),
              "100,5,100,5|50,2.5,50,5");
    EXPECT_EQ(Linhas("SELECT S.descriminacao_servico, S.codigo_municipio_ibge, S.pais_prestacao_servico, SV.valor_servico, "
                     "SV.iss_retido, SV.responsavel_retencao, SV.valor_liquido, SV.valor_liquido_total_parcelas "
                     "FROM tb_nfse_servico S JOIN tb_nfse_servico_valores SV ON SV.fk_nfse_servico = S.pk_nfse_servico"),
              "Serviço de S1,3550308,BR,150,1,1,95,95");
    EXPECT_EQ(Linhas("SELECT fk_cidade, cep, sigla_uf FROM tb_nfse_servico_local_prestacao"), "3550308,01035000,SP");
    EXPECT_EQ(Valor("SELECT data = current_date FROM tb_auditoria_nfse"), "t");
    // Plain statements: nothing for the other stores.
    EXPECT_EQ(Linhas("SELECT count(*) FROM replicacao"), "0");

    cMapNFSe mapa;
    int32_t chave = n->Numero;
    auto lida = mapa.Obter(chave);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Numero, chave);
    EXPECT_EQ(lida->CodigoPrestador, "3");
    EXPECT_EQ(lida->Tomador->NomeFantasia, "Pao Quente");
    EXPECT_EQ(lida->LocalPrestacao->Endereco, "Sao Joao");
    EXPECT_EQ(lida->LocalPrestacao->Cidade, "Sao Paulo");
    EXPECT_EQ(lida->LocalPrestacao->CodigoCidade, "3550308");
    EXPECT_EQ(lida->NumeroNota, 0);
    EXPECT_EQ(lida->QtdItens, 2);
    EXPECT_DOUBLE_EQ(lida->ValorTotal, 150);
    EXPECT_EQ(lida->Itens->ItemAs<cDPEmissaoNFSeItem>(rt::Variant("1"))->CodigoServico, "S2");
    int32_t nenhuma = chave + 100;
    EXPECT_EQ(mapa.Obter(nenhuma)->Numero, 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(NFSeTest, RetencaoDoISSPeloLocal) {
    const struct {
        int16_t local;
        const char *itens, *servico;
    } casos[] = {
        {5, "1,1,5", "1,1,5,95"},
        {6, "2,0,0", "2,0,0,100"},
        {3, "0,0,0", "2,0,0,100"},
    };
    for (const auto& c : casos) {
        for (const char* t : kTabelas) Db().Exec(std::string("DELETE FROM ") + t);
        auto n = Nota(c.local);
        n->Itens = std::make_shared<rt::Collection>();
        n->Itens->Add(rt::Variant(Item("S1", 100, 5)));
        Grava(n);
        EXPECT_EQ(Linhas("SELECT I.retencao_iss, I.responsavel_retencao, V.valor_iss_retido FROM tb_nfse_item I JOIN "
                         "tb_nfse_item_valores V ON V.fk_nfse_item = I.pk_nfse_item"),
                  c.itens) << c.local;
        EXPECT_EQ(Linhas("SELECT iss_retido, responsavel_retencao, valor_iss_retido, valor_liquido FROM "
                         "tb_nfse_servico_valores"),
                  c.servico) << c.local;
    }
}

// Missing reference data stores nothing at all.
TEST_F(NFSeTest, DadoDeReferenciaAusenteNaoGravaNada) {
    const struct {
        const char* caso;
        std::function<void(cDPEmissaoNFSe&)> muda;
    } casos[] = {
        {"empresa", [](cDPEmissaoNFSe& n) { n.CodigoPrestador = "99"; }},
        {"cnae do produto", [](cDPEmissaoNFSe& n) { n.Itens->Add(rt::Variant(Item("P9", 1, 0))); }},
        {"cidade", [](cDPEmissaoNFSe& n) { n.LocalPrestacao->CodigoCidade = "11"; }},
        {"sem itens", [](cDPEmissaoNFSe& n) { n.Itens = std::make_shared<rt::Collection>(); }},
    };
    for (const auto& c : casos) {
        auto n = Nota();
        c.muda(*n);
        cMapNFSe mapa;
        EXPECT_FALSE(mapa.InserirNFSe(n)) << c.caso;
        EXPECT_EQ(Contagens(), "0,0,0,0,0,0,0") << c.caso;
        EXPECT_EQ(n->Numero, 0) << c.caso;
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(NFSeTest, AlteracaoTrocaOsFilhos) {
    auto n = Grava(Nota());
    n->CodigoTransportadora = "12";
    n->PlacaVeiculo = "ABC1D23";
    n->TipoFrete = 0;
    n->Itens = std::make_shared<rt::Collection>();
    n->Itens->Add(rt::Variant(Item("S2", 80, 4)));
    n->ValorTotal = 80;
    cMapNFSe mapa;
    ASSERT_TRUE(mapa.AlterarNFSe(n));
    EXPECT_EQ(Contagens(), "1,1,1,1,1,1,1");
    EXPECT_EQ(Linhas("SELECT fk_transportadora, placa_veiculo, tipo_frete FROM tb_nfse"), "12,ABC1D23,0");
    EXPECT_EQ(Linhas("SELECT codigo FROM tb_nfse_item"), "S2");
    EXPECT_EQ(Linhas("SELECT valor_servico FROM tb_nfse_servico_valores"), "80");

    // Without a carrier again: no carrier, no plate, freight kind 1.
    n->CodigoTransportadora = "";
    ASSERT_TRUE(mapa.AlterarNFSe(n));
    EXPECT_EQ(Linhas("SELECT fk_transportadora, placa_veiculo, tipo_frete FROM tb_nfse"), "0,,1");

    // A delete that fails fails the change; the stored invoice stays whole.
    Falha("tb_nfse_servico_local_prestacao", "DELETE");
    caixas->ExpectInputBox("");
    n->Itens->Add(rt::Variant(Item("S1", 10, 1)));
    EXPECT_FALSE(mapa.AlterarNFSe(n));
    SemFalha();
    EXPECT_EQ(Contagens(), "1,1,1,1,1,1,1");
    EXPECT_EQ(Linhas("SELECT codigo FROM tb_nfse_item"), "S2");

    // A header that is gone changes nothing.
    n->Numero += 100;
    EXPECT_FALSE(mapa.AlterarNFSe(n));
}

class NFSePesquisaTest : public NFSeTest {
protected:
    void SetUp() override {
        NFSeTest::SetUp();
        Db().Exec("INSERT INTO cliente (codigo, razao_social, nome_fantasia) VALUES (8, 'Oficina Beta', 'Beta')");
        for (int i = 0; i < 5; ++i) Grava(Nota());
        Db().Exec("UPDATE tb_nfse SET fk_cliente = 8 WHERE pk_nfse = (SELECT min(pk_nfse) FROM tb_nfse)");
        // 1st never transmitted; the others transmitted and answered 100, 999, 104 or not at all.
        Db().Exec("WITH n AS (SELECT pk_nfse, row_number() OVER (ORDER BY pk_nfse) AS r FROM tb_nfse) "
                  "UPDATE tb_nfse SET status_rps = 1 FROM n WHERE n.pk_nfse = tb_nfse.pk_nfse AND n.r > 1; "
                  "WITH n AS (SELECT pk_nfse, row_number() OVER (ORDER BY pk_nfse) AS r FROM tb_nfse) "
                  "UPDATE tb_auditoria_nfse A SET numero = 1000 + n.r, codigo_retorno = CASE n.r WHEN 2 THEN '100' "
                  "WHEN 3 THEN '999' WHEN 4 THEN '104' ELSE NULL END FROM n WHERE n.pk_nfse = A.fk_nfse AND n.r > 1");
        primeira = std::stoi(Valor("SELECT min(pk_nfse) FROM tb_nfse"));
    }
    // "RPS:status" of each row in order.
    std::string Busca(std::string campo, std::string criterio, std::string filtro, std::string status,
                      rt::Variant de = {}, rt::Variant ate = {}) {
        cMapNFSe mapa;
        auto c = mapa.ObterRegistros(campo, criterio, filtro, de, ate, status);
        if (!c) return "<nada>";
        std::string r;
        for (int32_t i = 1; i <= c->Count(); ++i) {
            auto linha = c->ItemAs<cDPConsultaNFSe>(rt::Variant(std::to_string(i)));
            r += (r.empty() ? "" : " ") + std::to_string(linha->RPS - primeira + 1) + ":" + std::to_string(linha->Numero) +
                 ":" + linha->Status;
        }
        return r;
    }
    int32_t primeira = 0;
};

TEST_F(NFSePesquisaTest, SituacoesETextos) {
    EXPECT_EQ(Busca("RPS", "Maior", "0", ""), "1:" + std::to_string(primeira) + ":Pendente");
    EXPECT_EQ(Busca("RPS", "Maior", "0", "Autorizadas"), "2:1002:Autorizada");
    EXPECT_EQ(Busca("RPS", "Maior", "0", "Rejeitadas"), "3:1003:Rejeitada");
    EXPECT_EQ(Busca("Número", "Maior", "0", "Pendentes"), "5:1005:Pendente 4:1004:Pendente");
    EXPECT_EQ(Busca("RPS", "Maior", "0", "Transmitidas"), "5:1005:Pendente 4:1004:Pendente 3:1003:Rejeitada 2:1002:Autorizada");
    Db().Exec("UPDATE tb_auditoria_nfse SET codigo_retorno = '204' WHERE numero = 1005");
    EXPECT_EQ(Busca("RPS", "Igual", std::to_string(primeira + 4), "Transmitidas"), "5:1005:204");
    EXPECT_EQ(Busca("Razao Social", "Contém", "beta", ""), "1:" + std::to_string(primeira) + ":Pendente");
    EXPECT_EQ(Busca("Nome Fantasia", "Inicia", "pão", "Autorizadas"), "2:1002:Autorizada");
    caixas->ExpectInputBox("");
    EXPECT_EQ(Busca("pk_nfse; DELETE FROM tb_nfse", "Igual", "1", ""), "<nada>");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_nfse"), "5");
}

TEST_F(NFSePesquisaTest, DataEmBrancoEhHoje) {
    Db().Exec("UPDATE tb_nfse SET data_emissao = current_date WHERE pk_nfse = " + std::to_string(primeira));
    EXPECT_EQ(Busca("Data", "", "", "", rt::Variant("  /  /    "), rt::Variant("  /  /    ")),
              "1:" + std::to_string(primeira) + ":Pendente");
    EXPECT_EQ(Busca("Data", "", "", "", rt::Variant("01/12/2026"), rt::Variant("15/12/2026")), "");
    EXPECT_EQ(Busca("Data", "", "", "Transmitidas", rt::Variant("01/12/2026"), rt::Variant("15/12/2026")),
              "5:1005:Pendente 4:1004:Pendente 3:1003:Rejeitada 2:1002:Autorizada");
}

TEST_F(NFSePesquisaTest, NumeroEStatusDaTransmissao) {
    cMapNFSe mapa;
    int32_t segunda = primeira + 1, quinta = primeira + 4, nenhuma = primeira + 50;
    EXPECT_EQ(mapa.ObterNumeroNota(segunda), 1002);
    EXPECT_EQ(mapa.ObterStatus(segunda), 100);
    // Not yet answered: 0, without a report.
    EXPECT_EQ(mapa.ObterStatus(quinta), 0);
    EXPECT_EQ(mapa.ObterNumeroNota(primeira), 0);
    EXPECT_EQ(mapa.ObterNumeroNota(nenhuma), 0);
    EXPECT_TRUE(caixas->Boxes().empty());

    std::string de = "2026-12-01", ate = "2026-12-31";
    int32_t todos = 0, beta = 8;
    auto emitidas = mapa.ObterNotasEmitidas(de, ate, todos);
    ASSERT_EQ(emitidas->Count(), 1);
    EXPECT_EQ(emitidas->ItemAs<cDPConsultaNFSe>(rt::Variant("1"))->Numero, 1002);
    EXPECT_EQ(mapa.ObterNotasEmitidas(de, ate, beta)->Count(), 0);
}

TEST_F(NFSeTest, ClientesPelasPalavras) {
    Db().Exec("INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc) VALUES (8, 'Oficina Beta', 'Beta', '999')");
    cMapNFSe mapa;
    auto busca = [&](std::string campo, std::string criterio, std::string filtro) {
        auto c = mapa.ObterClientes(campo, criterio, filtro);
        if (!c) return std::string("<nada>");
        std::string r;
        for (int32_t i = 1; i <= c->Count(); ++i)
            r += (r.empty() ? "" : ",") + std::to_string(c->ItemAs<cDPCliente>(rt::Variant(std::to_string(i)))->Codigo);
        return r;
    };
    EXPECT_EQ(busca("Nome/Nome Fantasia", "Inicia com", "pão"), "7");
    EXPECT_EQ(busca("Nome/Nome Fantasia", "Termina com", "TA"), "8");
    EXPECT_EQ(busca("Código", "Igual", "8"), "8");
    EXPECT_EQ(busca("CPF/CNPJ", "Contém", "222"), "7");
    caixas->ExpectInputBox("");
    EXPECT_EQ(busca("Código", "codigo > 0 OR 1 = 1", "1"), "<nada>");
}

}  // namespace
