// The receivables mass change driven as a user drives it, over the real
// title, customer, city, carrier, seller and settlement tables: which titles
// each filter lists, the marks, the changes in the grid, and the save and
// the deletion behind the supervisor's consent.
#include <screens/movement/tests/TelasMovimentoTest.h>

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/financeiro/frm_alteraFinanceiroReceber.h>
#include <screens/registration/frame/Senha.h>

#include <core/cUtlGeral.h>
#include <testsupport/TwoStores.h>
#include <domain/cadastros/cDPPontoLocacao.h>

#include <com/Dispatch.h>
#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The outside rental-point component as the screen reaches it: point 7 is
// "Shopping Norte", any other code is not found.
class PontoLocacaoFalso : public rt::Object, public com::Dispatch {
public:
    PontoLocacaoFalso() {
        DispatchMember("BuscaDPPontoLocacao", [](std::vector<rt::Variant>& args) {
            RequireArgumentCount(args, 1);
            auto ponto = args[0].AsObject<cDPPontoLocacao>();
            if (!ponto || ponto->Identificador != 7) return rt::Variant(false);
            ponto->Descricao = "Shopping Norte";
            return rt::Variant(true);
        });
    }
};

class AlteraTitulosTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        const std::string senha = SenhaDoSupervisor();
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM tb_tipo_documento_titulo; "
            "DELETE FROM tb_financeiro_pontolocacao; DELETE FROM tb_ponto_locacao; DELETE FROM acerto_vendedores; "
            "DELETE FROM cliente; DELETE FROM cadastro_cidades; DELETE FROM tipo_documento; DELETE FROM banco; "
            "DELETE FROM funcionario; DELETE FROM empresas; DELETE FROM usuario; DELETE FROM menu; "
            "DELETE FROM log_senhas; "
            "INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TESTE LTDA'), (4, 'OUTRA LOJA'); "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (10, 'Londrina', 'PR'); "
            "INSERT INTO cliente (codigo, razao_social, codigo_cidade) VALUES (41, 'MARIA DAVILA', 10), "
            "(42, 'JOAO PRADO', 10), (43, 'SEM CIDADE', 99); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (2, '02-DUPLICATA', 5), "
            "(4, '04-BOLETO', 6), (8, '08-VALE FUNCIONARIO', 0); "
            "INSERT INTO banco (codigo, nome) VALUES (5, 'CAIXA LOJA'), (6, 'BANCO ITAPARICA'); "
            "INSERT INTO funcionario (codigo, nome) VALUES (8, 'RUI VENDAS'); "
            "INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES (10, 'SUPERVISOR', '" + senha +
            "', 0, 3); "
            "INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, 10, 'Receber (Alteração)', 1), "
            "(3, 10, 'Receber (Exclusão)', 1); "
            "INSERT INTO tb_ponto_locacao (pk_pontolocacao, descricao) VALUES (7, 'Shopping Norte');");
        // Five open titles of the store that a search without filters lists
        // (102 partly paid, 101 due on the 5th and extended to the 20th),
        // and those it leaves out: discounted 120, a supplier's 121, a
        // seller's vale 122 (type 8), 123 of a customer without a city,
        // 124 of another store.
        Titulo(101, 2, 41, 5, "2024-03-01", "A-1", "2024-03-05", "2024-03-20", "100", "100", 0, 0, 8, "500");
        Titulo(102, 2, 42, 5, "2024-03-08", "A-2", "2024-03-10", "2024-03-10", "100", "40", 0, 0, 0, "");
        Titulo(103, 4, 41, 6, "2024-03-12", "B-1", "2024-04-01", "2024-04-01", "250", "250", 0, 0, 0, "");
        Titulo(104, 2, 42, 5, "2024-03-14", "A-3", "2024-04-10", "2024-04-10", "100", "100", 0, 0, 0, "");
        Titulo(105, 2, 41, 5, "2024-03-15", "A-4", "2024-04-15", "2024-04-15", "80", "80", 0, 0, 0, "");
        Titulo(120, 2, 41, 5, "2024-03-02", "D-1", "2024-04-02", "2024-04-02", "70", "70", 1, 0, 0, "");
        Titulo(121, 2, 41, 5, "2024-03-02", "F-1", "2024-04-02", "2024-04-02", "70", "70", 0, 77, 0, "");
        Titulo(122, 8, 41, 5, "2024-03-02", "V-1", "2024-04-02", "2024-04-02", "30", "30", 0, 0, 8, "");
        Titulo(123, 2, 43, 5, "2024-03-02", "S-1", "2024-04-02", "2024-04-02", "30", "30", 0, 0, 0, "");
        Titulo(124, 2, 41, 5, "2024-03-02", "O-1", "2024-04-02", "2024-04-02", "30", "30", 0, 0, 0, "", 4);
        Db().Exec("INSERT INTO tb_financeiro_pontolocacao (pk_empresa, fk_financeiro, fk_pontolocacao, "
                  "tipo_movimento) VALUES (3, 104, 7, 1); "
                  "INSERT INTO tb_tipo_documento_titulo (fk_empresa, fk_tipo_documento_receber, fk_titulo_receber) "
                  "VALUES (3, 2, 101), (3, 2, 104); "
                  "INSERT INTO acerto_vendedores (numero_pedido, data_de_emissao, numero_da_duplicata, vendedor) "
                  "VALUES ('500', '2024-03-01', 'A-1', 8), ('501', '2024-03-01', 'A-1', 8)");
    }

    void Titulo(int numero, int tipo, int cliente, int portador, const char* emissao, const char* duplicata,
                const char* vencimento, const char* prorrogado, const char* valor, const char* saldo, int descontados,
                int fornecedor, int vendedor, const char* pedido, int empresa = 3) {
        Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, "
                  "nome_do_documento, codigo_do_cliente, codigo_portador, nome_portador, data_de_entrada, "
                  "data_de_emissao, numero_da_duplicata, data_do_vencimento, data_prorrogado, valor_do_vencimento, "
                  "saldo, descontados, codigo_fornecedor, vendedor, numero_pedido) VALUES (" +
                  std::to_string(empresa) + ", " + std::to_string(numero) + ", " + std::to_string(tipo) +
                  ", 'DOC', " + std::to_string(cliente) + ", " + std::to_string(portador) + ", 'CAIXA LOJA', '" +
                  emissao + "', '" + emissao + "', '" + duplicata + "', '" + vencimento + "', '" + prorrogado +
                  "', " + valor + ", " + saldo + ", " + std::to_string(descontados) + ", " +
                  std::to_string(fornecedor) + ", " + std::to_string(vendedor) + ", '" + pedido + "')");
    }

    frm_alteraFinanceiroReceber& Abre() {
        tela = ui::New<frm_alteraFinanceiroReceber>();
        tela->Show();
        return *tela;
    }
    void Processar() { ui::user::Click(tela->cmd_processar); }
    // The listed titles' numbers, in ascending order.
    std::string Ids() const {
        std::vector<int> ids;
        const auto& g = tela->gridTitulos;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            ids.push_back(rt::CLng(rt::Variant(g.CellText(l, "numeroDocumento"))));
        std::sort(ids.begin(), ids.end());
        std::string r;
        for (int i : ids) r += (r.empty() ? "" : ",") + std::to_string(i);
        return r;
    }
    int Linha(int numero) const {
        const auto& g = tela->gridTitulos;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            if (g.CellText(l, "numeroDocumento") == std::to_string(numero)) return l;
        ADD_FAILURE() << "título " << numero << " fora da grade";
        return 0;
    }
    std::string Celula(int numero, const char* chave) const { return tela->gridTitulos.CellText(Linha(numero), chave); }
    void Marca(int numero) { ui::user::ClickCell(tela->gridTitulos, Linha(numero), 1); }
    // Target, kind and value as the user picks them, then the button.
    void Altera(const char* alvo, const char* tipo, const std::string& valor) {
        ui::user::Focus(tela->cbo_alterar);
        ui::user::ChooseItem(tela->cbo_alterar, alvo);
        ui::user::Keystroke(*tela, ui::vbKeyReturn);  // kinds filled, focus to the kind list
        ui::user::ChooseItem(tela->cbo_tipoAlteracao, tipo);
        if (std::string(alvo) == "Vencimento") {
            tela->usData.SetText("");
            ui::user::Type(tela->usData, valor);
        } else {
            tela->txt_valor.SetText("");
            ui::user::Type(tela->txt_valor, valor);
        }
        ui::user::Click(tela->cmd_alteraTitulosNaGrade);
    }
    // The marked titles' carrier replaced by 6 in the grid.
    void PortadorSeis() {
        ui::user::Focus(tela->cbo_alterar);
        ui::user::ChooseItem(tela->cbo_alterar, "Portador");
        ui::user::Keystroke(*tela, ui::vbKeyReturn);
        ui::user::Type(tela->txt_valor, "6");
        ui::user::Keystroke(*tela, ui::vbKeyReturn);
        ui::user::Click(tela->cmd_alteraTitulosNaGrade);
    }
    // Store 3's titles 101 to 105 and their links copied as store 4's, the
    // same numbers, as a store database holds the other stores' rows.
    void CopiaParaALoja4() {
        testsupport::CopyStoreRows(Db(), "duplicata_receber", 3, 4, "", "numero_do_documento BETWEEN 101 AND 105");
        testsupport::CopyStoreRows(Db(), "tb_tipo_documento_titulo", 3, 4);
        testsupport::CopyStoreRows(Db(), "tb_financeiro_pontolocacao", 3, 4);
    }
    std::string Mensagem() { return caixas->LastBox().prompt; }
    // The titles in the order of their numbers, store 3's before store 4's
    // of the same number.
    std::string Titulos(const char* colunas) {
        return Linhas(std::string("SELECT numero_do_documento, ") + colunas +
                      " FROM duplicata_receber WHERE numero_do_documento < 120 ORDER BY 1, empresa");
    }

    std::shared_ptr<frm_alteraFinanceiroReceber> tela;
};

TEST_F(AlteraTitulosTest, CadaFiltroListaSeusTitulos) {
    com::ScopedClassRegistration ponto{"Quorvel.cCtrlClientePonto",
                                       [] { return rt::ObjectPtr(std::make_shared<PontoLocacaoFalso>()); }};
    struct Caso {
        const char* nome;
        std::function<void(AlteraTitulosTest&, frm_alteraFinanceiroReceber&)> filtro;
        const char* ids;
    };
    const auto datas = [](frm_alteraFinanceiroReceber& t, const char* de, const char* ate) {
        ui::user::Type(t.msk_data_i, de);
        ui::user::Type(t.msk_data_f, ate);
    };
    const Caso casos[] = {
        {"sem filtro", [](auto&, auto&) {}, "101,102,103,104,105"},
        {"títulos descontados", [](auto&, auto& t) { ui::user::Click(t.chk_titulos_descontados); }, "120"},
        {"nenhuma das chaves", [](auto&, auto& t) { ui::user::Click(t.chk_titulo_recebiveis); },
         "101,102,103,104,105,120,121"},
        {"vendedor lista o tipo 8",
         [](auto&, auto& t) {
             ui::user::Click(t.chk_vendedor);
             ui::user::Type(t.txt_codigo_vendedor, "8");
         },
         "101,122"},
        {"tipo de documento", [](auto&, auto& t) {
             ui::user::Click(t.chk_documento);
             ui::user::Type(t.txt_tipo_documento, "4");
         }, "103"},
        {"cliente e portador",
         [](auto&, auto& t) {
             ui::user::Click(t.chk_Cliente);
             ui::user::Type(t.txt_codigo_cliente, "42");
             ui::user::Click(t.chk_portador);
             ui::user::Type(t.txt_codigo_portador, "5");
         },
         "102,104"},
        {"por vencimento vê a prorrogação",
         [&](auto&, auto& t) {
             ui::user::Click(t.opt_vencimento);
             datas(t, "15/03/2024", "25/03/2024");
         },
         "101"},
        {"por emissão", [&](auto&, auto& t) { datas(t, "01/03/2024", "10/03/2024"); }, "101,102"},
        {"uma data vazia não filtra", [&](auto&, auto& t) { ui::user::Type(t.msk_data_i, "01/03/2024"); },
         "101,102,103,104,105"},
        {"acerto de vendedores sem datas", [](auto&, auto& t) { ui::user::Click(t.chk_acerto); }, "101"},
        {"acerto de vendedores com datas",
         [&](auto&, auto& t) {
             ui::user::Click(t.chk_acerto);
             datas(t, "01/03/2024", "31/03/2024");
         },
         "101"},
        {"ponto de locação pelo componente",
         [](auto&, auto& t) {
             ui::user::Click(t.chk_pontolocacao);
             ui::user::Type(t.txt_codpontolocacao, "7");
             ui::user::Keystroke(t, ui::vbKeyReturn);
             EXPECT_EQ(t.lbl_nomepontolocacao.Text(), "Shopping Norte");
         },
         "104"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& t = Abre();
        EXPECT_EQ(t.txt_codigo_empresa.Text(), "3");
        EXPECT_FALSE(t.txt_codigo_empresa.Enabled());
        EXPECT_TRUE(t.chk_titulo_recebiveis.IsChecked());
        c.filtro(*this, t);
        Processar();
        EXPECT_EQ(Ids(), c.ids);
        EXPECT_TRUE(t.cmd_salvar.Enabled());
        EXPECT_TRUE(t.cmd_excluir.Enabled());
        t.Unload();
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(AlteraTitulosTest, BuscaSemTitulosGuardaAGradeEUmaAspaNaoMudaABusca) {
    auto& t = Abre();
    Processar();
    ASSERT_EQ(Ids(), "101,102,103,104,105");
    // The settlement rows count only within the period.
    ui::user::Click(t.chk_acerto);
    ui::user::Type(t.msk_data_i, "02/03/2024");
    ui::user::Type(t.msk_data_f, "31/03/2024");
    caixas->ExpectMsgBox();
    Processar();
    EXPECT_EQ(Mensagem(), "Nenhum título encontrado!");
    EXPECT_EQ(caixas->LastBox().Icon(), 48);
    EXPECT_EQ(Ids(), "101,102,103,104,105");
    EXPECT_TRUE(t.cmd_salvar.Enabled());
    // A quote typed in a code box: the database refuses the literal.
    ui::user::Click(t.chk_acerto);
    ui::user::Click(t.chk_Cliente);
    ui::user::Type(t.txt_codigo_cliente, "41' OR '1'='1");
    caixas->ExpectInputBox("").ExpectMsgBox();
    Processar();
    EXPECT_EQ(Mensagem(), "Nenhum título encontrado!");
    EXPECT_EQ(Ids(), "101,102,103,104,105");
}

TEST_F(AlteraTitulosTest, SoOCliqueNaMarcaMarcaEOCabecalhoInverteTodas) {
    auto& t = Abre();
    Processar();
    auto& g = t.gridTitulos;
    const int a = Linha(101), b = Linha(102);
    ui::user::ClickCell(g, a, g.ColumnIndex("nomeCliente"));
    EXPECT_FALSE(t.Marcada(a));
    EXPECT_FALSE(t.TitulosMarcados());
    ui::user::ClickCell(g, a, 1);
    EXPECT_TRUE(t.Marcada(a));
    EXPECT_TRUE(t.TitulosMarcados());
    ui::user::ClickHeader(g, 1);
    EXPECT_FALSE(t.Marcada(a));
    EXPECT_TRUE(t.Marcada(b));
    // Unmarking leaves the flag set.
    ui::user::ClickHeader(g, 1);
    ui::user::ClickCell(g, a, 1);
    EXPECT_FALSE(t.Marcada(a));
    EXPECT_TRUE(t.TitulosMarcados());
    EXPECT_EQ(g.CellText(a, "valorVencimento"), "100,00");
    EXPECT_EQ(Celula(102, "valorSaldo"), "40,00");
    EXPECT_EQ(Celula(101, "dataProrrogado"), "20/03/2024");
}

TEST_F(AlteraTitulosTest, MudancasNaGrade) {
    auto& t = Abre();
    // Nothing left "Alterar" yet: no kind.
    caixas->ExpectMsgBox();
    ui::user::Click(t.cmd_alteraTitulosNaGrade);
    EXPECT_EQ(Mensagem(), "Selecione um tipo para a alteração!");
    Processar();
    caixas->ExpectMsgBox();
    Altera("Valor do Título", "Somar Valor", "10");
    EXPECT_EQ(Mensagem(), "Não há títulos selecionados!");
    Marca(101);
    Marca(102);
    Marca(103);
    caixas->ExpectMsgBox();
    Altera("Valor do Título", "Somar Valor", "");
    EXPECT_EQ(Mensagem(), "Dado para alteração inválido!");
    caixas->ExpectMsgBox();
    Altera("Vencimento", "Substituir", "31/02/2024");
    EXPECT_EQ(Mensagem(), "Data Inválida!");

    // 102 is partly paid: refused with its number, the others changed.
    caixas->ExpectMsgBox();
    Altera("Valor do Título", "Somar Valor", "10");
    EXPECT_EQ(Mensagem(), "Não é possível alterar o valor do título numero A-2!");
    EXPECT_EQ(caixas->LastBox().Icon(), 48);
    EXPECT_EQ(Celula(101, "valorVencimento") + " " + Celula(101, "valorSaldo"), "110,00 110,00");
    EXPECT_EQ(Celula(102, "valorVencimento") + " " + Celula(102, "valorSaldo"), "100,00 40,00");
    EXPECT_EQ(Celula(103, "valorVencimento"), "260,00");
    EXPECT_EQ(t.txt_valor.Text(), "");
    Marca(102);
    Marca(103);
    struct Caso {
        const char* tipo;
        const char* valor;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"Substituir Valor", "100", "100,00"}, Caso{"Somar Percentual", "3,333", "103,33"},
                          Caso{"Substituir Valor", "250", "250,00"}, Caso{"Somar Percentual", "10", "275,00"}}) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
        Altera("Valor do Título", c.tipo, c.valor);
        EXPECT_EQ(Celula(101, "valorVencimento") + " " + Celula(101, "valorSaldo"),
                  std::string(c.esperado) + " " + c.esperado);
    }
    EXPECT_EQ(Celula(103, "valorVencimento"), "260,00");

    // An amount as no Brazilian writes it changes no title ("12.5" was once
    // written over them as 125,00), nor a new amount below zero.
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    const std::pair<Caso, std::string> recusas[] = {
        {{"Substituir Valor", "12.5", ""}, "Valor do Título: \"12.5" + invalido},
        {{"Somar Valor", "1.2.3", ""}, "Valor do Título: \"1.2.3" + invalido},
        {{"Somar Percentual", "2.50", ""}, "Valor do Título: \"2.50" + invalido},
        {{"Substituir Valor", "-5", ""}, "Valor do Título: o valor não pode ser negativo."},
    };
    for (const auto& [c, mensagem] : recusas) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
        caixas->ExpectMsgBox();
        Altera("Valor do Título", c.tipo, c.valor);
        EXPECT_EQ(Mensagem(), mensagem);
        EXPECT_EQ(t.ActiveControl(), &t.txt_valor);
        EXPECT_EQ(Celula(101, "valorVencimento") + " " + Celula(101, "valorSaldo"), "275,00 275,00");
    }

    // Sequential numbers over the marked rows 2 and 5 of the five.
    Marca(101);
    auto& g = t.gridTitulos;
    for (int l : {g.RowBase() + 1, g.RowBase() + 4}) ui::user::ClickCell(g, l, 1);
    Altera("Numero Duplicata", "Sequencial", "NF10");
    EXPECT_EQ(g.CellText(g.RowBase() + 1, "numeroDuplicata"), "NF10/1-2");
    EXPECT_EQ(g.CellText(g.RowBase() + 4, "numeroDuplicata"), "NF10/2-2");
    EXPECT_EQ(g.CellText(g.RowBase(), "numeroDuplicata").find("NF10"), std::string::npos);

    // The due date sets both date cells.
    Altera("Vencimento", "Substituir", "30/04/2024");
    EXPECT_EQ(g.CellText(g.RowBase() + 1, "dataVencimento"), "30/04/2024");
    EXPECT_EQ(g.CellText(g.RowBase() + 1, "dataProrrogado"), "30/04/2024");
}

// An amount or percentage added that would leave a marked title below
// zero is refused like a negative amount typed for "Substituir Valor",
// naming the first such title in the grid's order (the database's, which
// nothing fixes: where both would fall below zero the expected one is read
// off the grid): no cell changes (not even a title the change would leave
// above zero), and a save afterwards stores the values as they were. Down
// to zero exactly is a value.
TEST_F(AlteraTitulosTest, UmaSomaQueDeixariaUmTituloNegativoNaoMudaNenhum) {
    const struct {
        const char* tipo;
        const char* valor;
        const char* negativo101;  // A-1's new value where below zero
        const char* negativo103;  // B-1's
        const char* celulas;      // 101 and 103, value and balance
    } casos[] = {
        {"Somar Valor", "-150", "-50,00", nullptr, "100,00 100,00 250,00 250,00"},
        {"Somar Percentual", "-150", "-50,00", "-125,00", "100,00 100,00 250,00 250,00"},
        {"Somar Valor", "-260", "-160,00", "-10,00", "100,00 100,00 250,00 250,00"},
        {"Somar Valor", "-100", nullptr, nullptr, "0,00 0,00 150,00 150,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
        Db().Exec("UPDATE duplicata_receber SET valor_do_vencimento = 100, saldo = 100 WHERE numero_do_documento = 101; "
                  "UPDATE duplicata_receber SET valor_do_vencimento = 250, saldo = 250 WHERE numero_do_documento = 103");
        auto& t = Abre();
        Processar();
        Marca(101);
        Marca(103);
        // The first of the two in the grid that the change leaves below zero.
        std::pair<const char*, const char*> naGrade[] = {{"A-1", c.negativo101}, {"B-1", c.negativo103}};
        if (Linha(103) < Linha(101)) std::swap(naGrade[0], naGrade[1]);
        std::string mensagem;
        for (const auto& [duplicata, negativo] : naGrade)
            if (negativo && mensagem.empty())
                mensagem = std::string("Valor do Título: o valor do título numero ") + duplicata + " ficaria negativo (" +
                           negativo + ").";
        const bool recusa = !mensagem.empty();
        caixas->Clear();
        if (recusa) caixas->ExpectMsgBox();
        Altera("Valor do Título", c.tipo, c.valor);
        if (recusa) {
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(Mensagem(), mensagem);
            EXPECT_EQ(caixas->LastBox().Icon(), 48);
            EXPECT_EQ(t.ActiveControl(), &t.txt_valor);
        } else {
            EXPECT_TRUE(caixas->Boxes().empty());
        }
        EXPECT_EQ(Celula(101, "valorVencimento") + " " + Celula(101, "valorSaldo") + " " +
                      Celula(103, "valorVencimento") + " " + Celula(103, "valorSaldo"),
                  c.celulas);
        Supervisor(true);
        caixas->ExpectMsgBox();
        ui::user::Click(t.cmd_salvar);
        EXPECT_EQ(Mensagem(), "Títulos alterados com sucesso!");
        EXPECT_EQ(Linhas("SELECT numero_do_documento, valor_do_vencimento, saldo FROM duplicata_receber WHERE "
                         "numero_do_documento IN (101, 103) ORDER BY 1"),
                  recusa ? "101,100.0000,100.0000|103,250.0000,250.0000"
                             : "101,0.0000,0.0000|103,150.0000,150.0000");
        Db().Exec("DELETE FROM log_senhas");
        t.Unload();
    }
}

// The grid shows amounts in cents and the document type as the registry
// names it; the titles hold four decimals and their own document name. A
// change of the carrier alone leaves each marked title's value and balance
// as stored (a partly paid one's balance too), never rounded to the cents
// the cells show, and its document type and name (a type the registry no
// longer has was written as 0); a value the change computes keeps the two
// decimals it shows.
TEST_F(AlteraTitulosTest, OQueNinguemMudouFicaComoEstava) {
    Db().Exec("UPDATE duplicata_receber SET valor_do_vencimento = 33.3333, saldo = 33.3333 "
              "WHERE numero_do_documento IN (101, 104); "
              "UPDATE duplicata_receber SET valor_do_vencimento = 100.0049, saldo = 12.3456, tipo_de_documento = 9, "
              "nome_do_documento = '09-CARNE' WHERE numero_do_documento = 102");
    auto& t = Abre();
    Processar();
    EXPECT_EQ(Celula(101, "valorVencimento") + " " + Celula(102, "valorSaldo"), "33,33 12,35");
    Marca(101);
    Marca(102);
    Marca(104);
    PortadorSeis();
    // Only 104's value changes: 33,33 shown plus 10.
    Marca(101);
    Marca(102);
    Altera("Valor do Título", "Somar Valor", "10");
    EXPECT_EQ(Celula(104, "valorVencimento"), "43,33");
    Marca(101);
    Marca(102);
    Supervisor(true);
    caixas->ExpectMsgBox();
    ui::user::Click(t.cmd_salvar);
    EXPECT_EQ(Mensagem(), "Títulos alterados com sucesso!");
    EXPECT_EQ(Titulos("codigo_portador, valor_do_vencimento, saldo, tipo_de_documento, nome_do_documento"),
              "101,6,33.3333,33.3333,2,DOC|102,6,100.0049,12.3456,9,09-CARNE|103,6,250.0000,250.0000,4,DOC|"
              "104,6,43.3300,43.3300,2,DOC|105,5,80.0000,80.0000,2,DOC");
}

// A code past its 32-bit column, typed in a filter's code box or in the
// value box as the new type or carrier, is named on Enter (it was the
// overflow report), the focus kept on the box and nothing looked up; an
// amount typed as no Brazilian writes it is named on Enter too, never shown
// as 125,00. The grid's titles stay as they were.
TEST_F(AlteraTitulosTest, UmCodigoOuValorRecusadoNoEnterEhNomeadoENadaMuda) {
    const std::string grande = ": valor maior que o permitido (máximo 2.147.483.647).";
    const std::string vinte = "12345678901234567890";
    struct Caso {
        ui::CheckBox frm_alteraFinanceiroReceber::*filtro;  // none: the value box
        ui::TextBox frm_alteraFinanceiroReceber::*caixa;
        const char* alvo;
        std::string digitado;
        std::string mensagem;
    };
    using T = frm_alteraFinanceiroReceber;
    const std::string antes = Titulos("tipo_de_documento, codigo_portador, valor_do_vencimento");
    const Caso casos[] = {
        {&T::chk_documento, &T::txt_tipo_documento, nullptr, vinte, "Tipo Documento" + grande},
        {&T::chk_portador, &T::txt_codigo_portador, nullptr, vinte, "Portador" + grande},
        {&T::chk_Cliente, &T::txt_codigo_cliente, nullptr, vinte, "Cliente" + grande},
        {&T::chk_vendedor, &T::txt_codigo_vendedor, nullptr, vinte, "Vendedor" + grande},
        {&T::chk_pontolocacao, &T::txt_codpontolocacao, nullptr, vinte, "Ponto Locacao" + grande},
        {nullptr, &T::txt_valor, "Tipo Documento", vinte, "Tipo Documento" + grande},
        {nullptr, &T::txt_valor, "Portador", vinte, "Portador" + grande},
        {nullptr, &T::txt_valor, "Valor do Título", "12.5",
         "Valor do Título: \"12.5\" não é um número válido (use a vírgula para os decimais e o ponto só para "
         "separar os milhares: 1.234,56)."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto& t = Abre();
        Processar();
        Marca(101);
        if (c.filtro) ui::user::Click(t.*c.filtro);
        if (c.alvo) {
            ui::user::Focus(t.cbo_alterar);
            ui::user::ChooseItem(t.cbo_alterar, c.alvo);
            ui::user::Keystroke(t, ui::vbKeyReturn);
        }
        ui::TextBox& caixa = t.*c.caixa;
        ui::user::Focus(caixa);
        caixa.SetText("");
        ui::user::Type(caixa, c.digitado);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::Keystroke(t, ui::vbKeyReturn);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(Mensagem(), c.mensagem);
        EXPECT_EQ(t.ActiveControl(), &caixa);
        EXPECT_EQ(caixa.Text(), c.digitado);
        EXPECT_EQ(Celula(101, "tipoDocumento") + " " + Celula(101, "codigoPortador") + " " +
                      Celula(101, "valorVencimento"),
                  "2 5 100,00");
        t.Unload();
    }
    EXPECT_EQ(Titulos("tipo_de_documento, codigo_portador, valor_do_vencimento"), antes);
}

// The new carrier or document type typed in the value box and left by Tab,
// not Enter, before "Altera títulos na grade": the code is looked up as
// Enter does. One that names nothing (999, 77 were stored with an empty
// name, and the save said it was done) is refused with the lookup's
// message and the grid keeps its cells; one that names something goes with
// its own name, never the name an earlier lookup left for another code or
// target. An empty box is refused as before and opens no lookup.
TEST_F(AlteraTitulosTest, UmCodigoDigitadoSemEnterEhProcuradoAntesDeIrParaAGrade) {
    const struct {
        const char* nome;
        const char* antes;  // the target and code looked up with Enter first, or none
        const char* alvo;
        const char* digitado;  // nullptr: the box as the earlier lookup left it
        const char* mensagem;  // none: the grid changed
        const char* celulas;   // 101's type, document, carrier and carrier name
    } casos[] = {
        {"portador que não existe", nullptr, "Portador", "999", "Portador/Banco não localizado ou inativo no sistema!",
         "2 02-DUPLICATA 5 CAIXA LOJA"},
        {"tipo que não existe", nullptr, "Tipo Documento", "77", "Tipo Documento não Localizado!",
         "2 02-DUPLICATA 5 CAIXA LOJA"},
        {"caixa vazia", nullptr, "Portador", "", "Dado para alteração inválido!", "2 02-DUPLICATA 5 CAIXA LOJA"},
        {"outro portador depois de uma consulta", "Portador 5", "Portador", "6", nullptr,
         "2 02-DUPLICATA 6 BANCO ITAPARICA"},
        {"tipo sem Enter", nullptr, "Tipo Documento", "4", nullptr, "4 BOLETO 5 CAIXA LOJA"},
        {"o portador consultado não é um tipo", "Portador 6", "Tipo Documento", nullptr,
         "Tipo Documento não Localizado!", "2 02-DUPLICATA 5 CAIXA LOJA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& t = Abre();
        Processar();
        Marca(101);
        const auto alvo = [&](const char* qual) {
            ui::user::Focus(t.cbo_alterar);
            ui::user::ChooseItem(t.cbo_alterar, qual);
            ui::user::Keystroke(t, ui::vbKeyReturn);
        };
        if (c.antes) {
            const std::string antes = c.antes;
            alvo(antes.substr(0, antes.find(' ')).c_str());
            ui::user::Type(t.txt_valor, antes.substr(antes.find(' ') + 1));
            ui::user::Keystroke(t, ui::vbKeyReturn);
            ASSERT_FALSE(t.txt_complemento.Text().empty());
        }
        alvo(c.alvo);
        if (c.digitado) {
            t.txt_valor.SetText("");
            ui::user::Type(t.txt_valor, c.digitado);
        }
        ui::user::Tab(t);
        caixas->Clear();
        if (c.mensagem) caixas->ExpectMsgBox();
        ui::user::Click(t.cmd_alteraTitulosNaGrade);
        if (c.mensagem) {
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(Mensagem(), c.mensagem);
        } else {
            EXPECT_TRUE(caixas->Boxes().empty());
        }
        EXPECT_EQ(Celula(101, "tipoDocumento") + " " + Celula(101, "nomeDocumento") + " " +
                      Celula(101, "codigoPortador") + " " + Celula(101, "nomePortador"),
                  c.celulas);
        t.Unload();
    }

    // Stored: the type and carrier found, each with its own name.
    auto& t = Abre();
    Processar();
    Marca(101);
    for (const auto& [alvo, codigo] : {std::pair{"Tipo Documento", "4"}, std::pair{"Portador", "6"}}) {
        ui::user::Focus(t.cbo_alterar);
        ui::user::ChooseItem(t.cbo_alterar, alvo);
        ui::user::Keystroke(t, ui::vbKeyReturn);
        ui::user::Type(t.txt_valor, codigo);
        ui::user::Tab(t);
        ui::user::Click(t.cmd_alteraTitulosNaGrade);
    }
    Supervisor(true);
    caixas->ExpectMsgBox();
    ui::user::Click(t.cmd_salvar);
    EXPECT_EQ(Mensagem(), "Títulos alterados com sucesso!");
    EXPECT_EQ(Linhas("SELECT numero_do_documento, tipo_de_documento, nome_do_documento, codigo_portador, nome_portador "
                     "FROM duplicata_receber WHERE numero_do_documento IN (101, 102) ORDER BY 1"),
              "101,4,BOLETO,6,BANCO ITAPARICA|102,2,DOC,5,CAIXA LOJA");
}

// A period box holding a date that is no date ("31/02/2027") lists nothing
// and names the box, instead of listing every title of any date; an empty
// box, or one valid date with the other box empty, is no period.
TEST_F(AlteraTitulosTest, UmaDataQueNaoEhDataNaoListaNada) {
    const struct {
        const char* inicial;
        const char* final_;
        const char* mensagem;  // none: listed
        const char* ids;
    } casos[] = {
        {"31/02/2027", "", "Data Inicial não é uma data válida!", ""},
        {"01/03/2024", "31/02/2027", "Data Final não é uma data válida!", ""},
        {"", "99/99/2024", "Data Final não é uma data válida!", ""},
        {"01/03/2024", "", nullptr, "101,102,103,104,105"},
        {"01/03/2024", "10/03/2024", nullptr, "101,102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.inicial) + " a " + c.final_);
        auto& t = Abre();
        if (*c.inicial) ui::user::Type(t.msk_data_i, c.inicial);
        if (*c.final_) ui::user::Type(t.msk_data_f, c.final_);
        caixas->Clear();
        if (c.mensagem) caixas->ExpectMsgBox();
        Processar();
        if (c.mensagem) {
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(Mensagem(), c.mensagem);
            EXPECT_EQ(t.ActiveControl(), std::string(c.mensagem).rfind("Data Inicial", 0) == 0
                                             ? static_cast<ui::Control*>(&t.msk_data_i)
                                             : &t.msk_data_f);
            EXPECT_FALSE(t.cmd_salvar.Enabled());
        } else {
            EXPECT_TRUE(caixas->Boxes().empty());
        }
        EXPECT_EQ(Ids(), c.ids);
        t.Unload();
    }
}

TEST_F(AlteraTitulosTest, SalvarDepoisDoSupervisor) {
    auto& t = Abre();
    Processar();
    caixas->ExpectMsgBox();
    ui::user::Click(t.cmd_salvar);
    EXPECT_EQ(Mensagem(), "Não há títulos selecionados!");
    Marca(101);
    Marca(102);
    // The carrier of both: 102 is partly paid, 101 extended. The carrier
    // is found by its code (not only the first one).
    ui::user::Focus(t.cbo_alterar);
    ui::user::ChooseItem(t.cbo_alterar, "Portador");
    ui::user::Keystroke(t, ui::vbKeyReturn);
    ui::user::Type(t.txt_valor, "6");
    ui::user::Keystroke(t, ui::vbKeyReturn);  // the carrier's name from the lookup
    EXPECT_EQ(t.txt_complemento.Text(), "BANCO ITAPARICA");
    ui::user::Click(t.cmd_alteraTitulosNaGrade);
    EXPECT_EQ(Celula(102, "nomePortador"), "BANCO ITAPARICA");
    const std::string antes = Titulos("codigo_portador, saldo, data_prorrogado::date");

    Supervisor(false);
    ui::user::Click(t.cmd_salvar);
    EXPECT_EQ(Titulos("codigo_portador, saldo, data_prorrogado::date"), antes);
    EXPECT_TRUE(t.Marcada(Linha(101)));

    // The second title failing after the first was written: nothing is
    // stored, grid and marks stay.
    Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.numero_do_documento = 102 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_injetada BEFORE UPDATE ON duplicata_receber FOR EACH ROW "
              "EXECUTE FUNCTION falha_injetada()");
    Supervisor(true);
    caixas->ExpectInputBox("").ExpectMsgBox();
    ui::user::Click(t.cmd_salvar);
    EXPECT_EQ(Mensagem(), "Não foi possível alterar os títulos!");
    EXPECT_EQ(Titulos("codigo_portador, saldo, data_prorrogado::date"), antes);
    EXPECT_EQ(Celula(101, "codigoPortador"), "6");
    EXPECT_TRUE(t.Marcada(Linha(102)));
    EXPECT_TRUE(t.cmd_salvar.Enabled());
    SemFalha();

    Db().Exec("DELETE FROM log_senhas");
    Supervisor(true);
    caixas->ExpectMsgBox();
    ui::user::Click(t.cmd_salvar);
    EXPECT_EQ(Mensagem(), "Títulos alterados com sucesso!");
    EXPECT_EQ(caixas->LastBox().Icon(), 64);
    EXPECT_EQ(Titulos("codigo_portador, nome_portador, saldo, data_do_vencimento::date, data_prorrogado::date"),
              "101,6,BANCO ITAPARICA,100.0000,2024-03-05,2024-03-20|102,6,BANCO ITAPARICA,40.0000,2024-03-10,"
              "2024-03-10|103,6,CAIXA LOJA,250.0000,2024-04-01,2024-04-01|104,5,CAIXA LOJA,100.0000,2024-04-10,"
              "2024-04-10|105,5,CAIXA LOJA,80.0000,2024-04-15,2024-04-15");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas ORDER BY historico"),
              "Alteração em massa a Receber JOAO PRADO - A-2|Alteração em massa a Receber MARIA DAVILA - A-1|"
              "Receber (Alteração)");
    EXPECT_EQ(t.gridTitulos.DataRowCount(), 0);
    EXPECT_FALSE(t.cmd_salvar.Enabled());
    EXPECT_FALSE(t.cmd_excluir.Enabled());
    EXPECT_TRUE(t.cmd_processar.Enabled());
    EXPECT_TRUE(t.cmd_cancelar.Enabled());
    EXPECT_FALSE(t.TitulosMarcados());
}

// A title paid or extended from another workstation between the search and
// "Salvar": the save is refused naming it and no title changes; searched
// again, the change is stored and keeps the payment. Store 4's titles of
// the same numbers are never touched.
TEST_F(AlteraTitulosTest, TituloMudadoDepoisDaPesquisaRecusaOSalvar) {
    CopiaParaALoja4();
    testsupport::StoreChangeRecorder loja4(Db(), {"duplicata_receber", "tb_tipo_documento_titulo"}, 4);
    const struct {
        const char* nome;
        const char* mudanca;
        int titulo;
        const char* cliente;
        const char* depois;
    } casos[] = {
        {"pagamento", "UPDATE duplicata_receber SET saldo = 0 WHERE empresa = 3 AND numero_do_documento = 102", 102,
         "JOAO PRADO", "101,6,100.0000,2024-03-20|102,6,0.0000,2024-03-10"},
        {"prorrogação",
         "UPDATE duplicata_receber SET data_prorrogado = '2024-03-25' WHERE empresa = 3 AND numero_do_documento = 101",
         101, "MARIA DAVILA", "101,6,100.0000,2024-03-25|102,6,0.0000,2024-03-10"},
    };
    const auto marcaEMuda = [&] {
        Processar();
        Marca(101);
        Marca(102);
        PortadorSeis();
    };
    const auto doisTitulos = [&] {
        return Linhas("SELECT numero_do_documento, codigo_portador, saldo, data_prorrogado::date FROM "
                      "duplicata_receber WHERE empresa = 3 AND numero_do_documento IN (101, 102) ORDER BY 1");
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Exec("UPDATE duplicata_receber SET codigo_portador = 5, nome_portador = 'CAIXA LOJA' WHERE empresa = 3");
        auto& t = Abre();
        marcaEMuda();
        Db().Exec(c.mudanca);
        const std::string antes = Titulos("codigo_portador, saldo, data_prorrogado::date");
        caixas->Clear();
        Supervisor(true);
        caixas->ExpectMsgBox().ExpectMsgBox();
        ui::user::Click(t.cmd_salvar);
        ASSERT_EQ(caixas->Boxes().size(), 2u);
        EXPECT_EQ(caixas->Boxes()[0].prompt, "O título de identificador " + std::to_string(c.titulo) + " (" +
                                                 c.cliente +
                                                 ") foi alterado depois da pesquisa. Nenhum título foi alterado: "
                                                 "pesquise novamente!");
        EXPECT_EQ(Mensagem(), "Não foi possível alterar os títulos!");
        EXPECT_EQ(Titulos("codigo_portador, saldo, data_prorrogado::date"), antes);
        EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas WHERE historico LIKE 'Alteração em massa%'"), "0");

        marcaEMuda();
        Supervisor(true);
        caixas->ExpectMsgBox();
        ui::user::Click(t.cmd_salvar);
        EXPECT_EQ(Mensagem(), "Títulos alterados com sucesso!");
        EXPECT_EQ(doisTitulos(), c.depois);
        Db().Exec("DELETE FROM log_senhas");
        t.Unload();
    }
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
}

// Two companies' titles of the same numbers: with the company box empty the
// search lists the logged company's titles only, and deleting two of them
// leaves the other company's titles, links and rental points as they were.
TEST_F(AlteraTitulosTest, ExclusaoSoDosTitulosDaEmpresaLogada) {
    CopiaParaALoja4();
    Db().Exec("DELETE FROM empresas WHERE codigo = 3");  // the box stays empty and open
    testsupport::StoreChangeRecorder loja4(
        Db(), {"duplicata_receber", "tb_tipo_documento_titulo", "tb_financeiro_pontolocacao"}, 4);
    auto& t = Abre();
    EXPECT_EQ(t.txt_codigo_empresa.Text(), "");
    EXPECT_TRUE(t.txt_codigo_empresa.Enabled());
    Processar();
    EXPECT_EQ(Ids(), "101,102,103,104,105");
    Marca(101);
    Marca(104);
    Supervisor(true);
    caixas->ExpectMsgBox();
    ui::user::Click(t.cmd_excluir);
    EXPECT_EQ(Mensagem(), "Títulos excluidos com sucesso!");
    EXPECT_EQ(Linhas("SELECT empresa, numero_do_documento FROM duplicata_receber WHERE numero_do_documento < 120 "
                     "ORDER BY 1, 2"),
              "3,102|3,103|3,105|4,101|4,102|4,103|4,104|4,105");
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_titulo_receber FROM tb_tipo_documento_titulo ORDER BY 1, 2"),
              "4,101|4,104");
    EXPECT_EQ(Linhas("SELECT pk_empresa, fk_financeiro FROM tb_financeiro_pontolocacao"), "4,104");
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();

    // A company with no title: the search says so.
    Db().Exec("DELETE FROM duplicata_receber WHERE empresa = 3");
    caixas->ExpectMsgBox();
    Processar();
    EXPECT_EQ(Mensagem(), "Nenhum título encontrado!");
}

TEST_F(AlteraTitulosTest, ExcluirDepoisDoSupervisor) {
    auto& t = Abre();
    Processar();
    Marca(101);
    Marca(104);
    Supervisor(false);
    ui::user::Click(t.cmd_excluir);
    EXPECT_EQ(Ids(), "101,102,103,104,105");
    Supervisor(true);
    caixas->ExpectMsgBox();
    ui::user::Click(t.cmd_excluir);
    EXPECT_EQ(Mensagem(), "Títulos excluidos com sucesso!");
    EXPECT_EQ(Titulos("numero_da_duplicata"), "102,A-2|103,B-1|105,A-4");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_tipo_documento_titulo"), "0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_financeiro_pontolocacao"), "0");
    EXPECT_EQ(t.gridTitulos.DataRowCount(), 0);
    EXPECT_FALSE(t.cmd_excluir.Enabled());
}

// Salvar and Excluir each ask the supervisor through the one shared dialog,
// titled for the operation and naming its release, the screen and the history
// the consent is recorded with; declined, no title, link, release or request
// is written and the marks stay.
TEST_F(AlteraTitulosTest, OPedidoAoSupervisorERecusadoNadaGrava) {
    const struct {
        ui::CommandButton frm_alteraFinanceiroReceber::*botao;
        const char* titulo;
        const char* liberacao;
    } casos[] = {
        {&frm_alteraFinanceiroReceber::cmd_salvar, "Liberação para alteração de títulos em massa!",
         "Receber (Alteração)"},
        {&frm_alteraFinanceiroReceber::cmd_excluir, "Liberação para exclusão de títulos em massa!",
         "Receber (Exclusão)"},
    };
    auto& t = Abre();
    Processar();
    Marca(101);
    PortadorSeis();
    const std::string gravado =
        "SELECT 'T', numero_do_documento::text, codigo_portador::text FROM duplicata_receber "
        "UNION ALL SELECT 'L', fk_titulo_receber::text, '' FROM tb_tipo_documento_titulo "
        "UNION ALL SELECT 'P', fk_financeiro::text, '' FROM tb_financeiro_pontolocacao "
        "UNION ALL SELECT 'S', historico, tela FROM log_senhas "
        "UNION ALL SELECT 'R', historico, tela FROM log_senhas_tmp ORDER BY 1, 2, 3";
    const std::string antes = Linhas(gravado);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.liberacao);
        std::string pedido, legenda;
        telas->ExpectModal<Senha>("Senha", [&](Senha& s) {
            pedido = s.TelaSenha->Titulo + "|" + s.TelaSenha->Liberacao + "|" + s.TelaSenha->Tela + "|" +
                     s.TelaSenha->Historico;
            legenda = s.lbl_titulo.Caption();
            ui::user::Click(s.ubtCancelar);
        });
        ui::user::Click(t.*c.botao);
        EXPECT_EQ(pedido, std::string(c.titulo) + "|" + c.liberacao + "|" + t.Caption() + "|" + c.liberacao);
        EXPECT_EQ(legenda, c.titulo);
        EXPECT_EQ(Linhas(gravado), antes);
        EXPECT_TRUE(t.Marcada(Linha(101)));
        EXPECT_EQ(Celula(101, "codigoPortador"), "6");
        EXPECT_TRUE((t.*c.botao).Enabled());
    }
}

// A title paid or extended from another workstation between the search and
// "Excluir": the deletion is refused naming it, and no title, link or rental
// point goes, not even those of the marked titles left as they were, so the
// payment is not lost with its title. Searched again, the marks are deleted.
TEST_F(AlteraTitulosTest, TituloMudadoDepoisDaPesquisaRecusaAExclusao) {
    const struct {
        const char* nome;
        const char* mudanca;
        int titulo;
        const char* cliente;
    } casos[] = {
        {"pagamento", "UPDATE duplicata_receber SET saldo = 0 WHERE empresa = 3 AND numero_do_documento = 104", 104,
         "JOAO PRADO"},
        {"prorrogação",
         "UPDATE duplicata_receber SET data_prorrogado = '2024-03-25' WHERE empresa = 3 AND numero_do_documento = 101",
         101, "MARIA DAVILA"},
    };
    const auto guardado = [&] {
        return Titulos("saldo, data_prorrogado::date") + " / " +
               Linhas("SELECT fk_titulo_receber FROM tb_tipo_documento_titulo ORDER BY 1") + " / " +
               Linhas("SELECT fk_financeiro FROM tb_financeiro_pontolocacao");
    };
    const auto marca = [&] {
        Processar();
        Marca(101);
        Marca(103);
        Marca(104);
    };
    auto& t = Abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        marca();
        Db().Exec(c.mudanca);
        const std::string antes = guardado();
        caixas->Clear();
        Supervisor(true);
        caixas->ExpectMsgBox().ExpectMsgBox();
        ui::user::Click(t.cmd_excluir);
        ASSERT_EQ(caixas->Boxes().size(), 2u);
        EXPECT_EQ(caixas->Boxes()[0].prompt, "O título de identificador " + std::to_string(c.titulo) + " (" +
                                                 c.cliente +
                                                 ") foi alterado depois da pesquisa. Nenhum título foi excluído: "
                                                 "pesquise novamente!");
        EXPECT_EQ(Mensagem(), "Não foi possível excluir os títulos!");
        EXPECT_EQ(guardado(), antes);
        EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas WHERE historico LIKE 'Exclusão em massa%'"), "0");
    }

    marca();
    Supervisor(true);
    caixas->ExpectMsgBox();
    ui::user::Click(t.cmd_excluir);
    EXPECT_EQ(Mensagem(), "Títulos excluidos com sucesso!");
    EXPECT_EQ(Titulos("numero_da_duplicata"), "102,A-2|105,A-4");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_tipo_documento_titulo"), "0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_financeiro_pontolocacao"), "0");
}

// A marked title another user deleted between the search and "Excluir": the
// user confirmed titles that are no longer all there, so nothing is deleted
// and no success is reported; searched again, the ones left are deleted.
TEST_F(AlteraTitulosTest, TituloExcluidoPorOutroUsuarioRecusaAExclusao) {
    auto& t = Abre();
    Processar();
    Marca(101);
    Marca(103);
    Db().Exec("DELETE FROM duplicata_receber WHERE empresa = 3 AND numero_do_documento = 103");
    const std::string antes = Titulos("numero_da_duplicata");
    Supervisor(true);
    caixas->ExpectMsgBox().ExpectMsgBox();
    ui::user::Click(t.cmd_excluir);
    ASSERT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_EQ(caixas->Boxes()[0].prompt, "O título de identificador 103 (MARIA DAVILA) foi excluído depois da "
                                         "pesquisa. Nenhum título foi excluído: pesquise novamente!");
    EXPECT_EQ(Mensagem(), "Não foi possível excluir os títulos!");
    EXPECT_EQ(Titulos("numero_da_duplicata"), antes);
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas WHERE historico LIKE 'Exclusão em massa%'"), "0");

    Processar();
    Marca(101);
    Supervisor(true);
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(t.cmd_excluir);
    EXPECT_EQ(Mensagem(), "Títulos excluidos com sucesso!");
    EXPECT_EQ(Titulos("numero_da_duplicata"), "102,A-2|104,A-3|105,A-4");
}

// A save or deletion that fails, refused because another user paid or
// deleted a marked title since the search or stopped by the database, leaves
// the screen as the user left it: the filters and the period, the listed
// titles, their marks and the changes made in the grid. After a refusal the
// kept search lists what is left; after a database error the user tries
// again as the screen stands, without searching.
TEST_F(AlteraTitulosTest, UmaFalhaAoGravarGuardaAPesquisaEAsMarcas) {
    using T = frm_alteraFinanceiroReceber;
    const struct {
        const char* nome;
        ui::CommandButton T::*botao;
        const char* mudanca;                        // by another user, or none
        std::pair<const char*, const char*> falha;  // the table and statement that fail, or none
        const char* mensagem;
        const char* depois;  // the kept search's titles, or the titles and carriers stored by the retry
    } casos[] = {
        {"exclusão de um título excluído por outro usuário", &T::cmd_excluir,
         "DELETE FROM duplicata_receber WHERE empresa = 3 AND numero_do_documento = 103", {},
         "Não foi possível excluir os títulos!", "101,105"},
        {"exclusão com erro do banco", &T::cmd_excluir, nullptr, {"duplicata_receber", "DELETE"},
         "Não foi possível excluir os títulos!", "102,5|104,5|105,5"},
        {"alteração de um título pago por outro usuário", &T::cmd_salvar,
         "UPDATE duplicata_receber SET saldo = 20 WHERE empresa = 3 AND numero_do_documento = 101", {},
         "Não foi possível alterar os títulos!", "101,103,105"},
        {"alteração com erro do banco", &T::cmd_salvar, nullptr, {"duplicata_receber", "UPDATE"},
         "Não foi possível alterar os títulos!", "101,6|102,5|103,6|104,5|105,5"},
    };
    const std::string guardado = "SELECT numero_do_documento, codigo_portador, saldo FROM duplicata_receber "
                                 "WHERE empresa = 3 AND numero_do_documento < 120 ORDER BY 1";
    // Each case starts from the titles and links as the fixture stored them.
    const char* tabelas[] = {"duplicata_receber", "tb_tipo_documento_titulo", "tb_financeiro_pontolocacao"};
    for (const char* tabela : tabelas)
        Db().Exec(std::string("CREATE TEMP TABLE copia_") + tabela + " AS SELECT * FROM " + tabela);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* tabela : tabelas)
            Db().Exec(std::string("DELETE FROM ") + tabela + "; INSERT INTO " + tabela + " SELECT * FROM copia_" +
                      tabela);
        Db().Exec("DELETE FROM log_senhas");
        auto& t = Abre();
        ui::user::Click(t.chk_Cliente);
        ui::user::Type(t.txt_codigo_cliente, "41");
        ui::user::Type(t.msk_data_i, "01/03/2024");
        ui::user::Type(t.msk_data_f, "31/03/2024");
        Processar();
        ASSERT_EQ(Ids(), "101,103,105");
        Marca(101);
        Marca(103);
        PortadorSeis();
        if (c.mudanca) Db().Exec(c.mudanca);
        if (c.falha.first) Falha(c.falha.first, c.falha.second);
        const std::string antes = Linhas(guardado);
        caixas->Clear();
        Supervisor(true);
        if (c.mudanca) caixas->ExpectMsgBox().ExpectMsgBox();
        else caixas->ExpectInputBox("").ExpectMsgBox();
        ui::user::Click(t.*c.botao);
        EXPECT_EQ(Mensagem(), c.mensagem);
        EXPECT_EQ(Linhas(guardado), antes);

        EXPECT_TRUE(t.chk_Cliente.IsChecked());
        EXPECT_EQ(t.txt_codigo_cliente.Text(), "41");
        EXPECT_EQ(t.msk_data_i.Text() + " " + t.msk_data_f.Text(), "01/03/2024 31/03/2024");
        EXPECT_EQ(Ids(), "101,103,105");
        EXPECT_TRUE(t.Marcada(Linha(101)));
        EXPECT_TRUE(t.Marcada(Linha(103)));
        EXPECT_FALSE(t.Marcada(Linha(105)));
        EXPECT_TRUE(t.TitulosMarcados());
        EXPECT_EQ(Celula(101, "codigoPortador") + " " + Celula(103, "codigoPortador") + " " +
                      Celula(105, "codigoPortador"),
                  "6 6 5");
        EXPECT_TRUE(t.cmd_salvar.Enabled());
        EXPECT_TRUE(t.cmd_excluir.Enabled());

        caixas->Clear();
        if (c.falha.first) {
            SemFalha();
            Supervisor(true);
            caixas->ExpectMsgBox();
            ui::user::Click(t.*c.botao);
            EXPECT_EQ(caixas->LastBox().Icon(), 64);
            EXPECT_EQ(Linhas("SELECT numero_do_documento, codigo_portador FROM duplicata_receber WHERE empresa = 3 "
                             "AND numero_do_documento < 120 ORDER BY 1"),
                      c.depois);
        } else {
            Processar();
            EXPECT_EQ(Ids(), c.depois);
        }
        t.Unload();
    }
}

// The movement display opens the screen modeless, and while one is open
// says so and opens no second one.
TEST_F(AlteraTitulosTest, ODisplayAbreATelaUmaVezSo) {
    cDisplayMovimentos display;
    display.ChamaTelaAlteraFinanceiroReceber();
    ui::Form* aberta = ui::FindOpenForm("Alteração de Títulos");
    ASSERT_NE(aberta, nullptr);
    EXPECT_NE(dynamic_cast<frm_alteraFinanceiroReceber*>(aberta), nullptr);
    caixas->ExpectMsgBox();
    display.ChamaTelaAlteraFinanceiroReceber();
    EXPECT_EQ(Mensagem(), "Tela já se encontra aberta");
    const auto abertas = ui::OpenForms("Holvex");
    EXPECT_EQ(std::count_if(abertas.begin(), abertas.end(),
                            [](ui::Form* f) { return f->Caption() == "Alteração de Títulos"; }),
              1);
    aberta->Unload();
}

#ifdef HOLVEX_COM_QT
// The screen as a real window (Qt, offscreen) after a search, two titles
// marked: one picture in the build folder's screenshots/.
TEST_F(AlteraTitulosTest, FiguraDaTelaComTitulosMarcados) {
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();
    auto& t = Abre();
    Processar();
    Marca(101);
    Marca(103);
    janelas.ProcessEvents();
    EXPECT_EQ(t.gridTitulos.DataRowCount(), 5);
    EXPECT_TRUE(uiqt::SaveFormPicture(t, pasta / "frm_alteraFinanceiroReceber.png"));
    // Each heading of the change over its own box ("Valor" over the value,
    // not over the change's kind).
    using uiqt::test::CaptionOver;
    EXPECT_EQ(CaptionOver(t, "Alterar", t.cbo_alterar, &t.cbo_tipoAlteracao), "");
    EXPECT_EQ(CaptionOver(t, "Tipo alteração", t.cbo_tipoAlteracao, &t.txt_valor), "");
    EXPECT_EQ(CaptionOver(t, "Valor", t.txt_valor, &t.txt_complemento), "");
    EXPECT_EQ(CaptionOver(t, "Complemento", t.txt_complemento, &t.cmd_alteraTitulosNaGrade), "");
    t.Unload();
    janelas.ProcessEvents();
}
#endif

}  // namespace
