// Every lookup of the registration screens, and the lookup controllers the
// host and the movement screens search through, with a pattern criterion
// ("contém", "começa com", "Inicia", "Termina") and nothing typed: the
// search lists every registration the lookup's own rules keep (the active
// ones, the logged store's), a registration whose searched column is Null
// included.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <controllers/cadastros/cIDriverBalanca.h>
#include <controllers/consultas/cCtrlConsultaCadTributacao.h>
#include <controllers/consultas/cCtrlConsultaEmpresas.h>
#include <controllers/consultas/cCtrlConsultaFornecedor.h>
#include <controllers/consultas/cCtrlConsultasCadastros.h>
#include <controllers/consultas/cCtrlTelaConsultaMovConsumo.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>
#include <domain/faturamento/cDPCadastroTributacao.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/resultados/cDPConsultasCadastros.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <screens/registration/consultas/consulta_ListaPreco.h>
#include <screens/registration/consultas/consulta_cadastropos.h>
#include <screens/registration/consultas/consulta_cidades.h>
#include <screens/registration/consultas/consulta_cliente.h>
#include <screens/registration/consultas/consulta_cnae.h>
#include <screens/registration/consultas/consulta_configuracao_bal.h>
#include <screens/registration/consultas/consulta_convenio.h>
#include <screens/registration/consultas/consulta_credenciadora.h>
#include <screens/registration/consultas/consulta_empresa.h>
#include <screens/registration/consultas/consulta_fabricante.h>
#include <screens/registration/consultas/consulta_faturamento.h>
#include <screens/registration/consultas/consulta_fornecedor.h>
#include <screens/registration/consultas/consulta_funcionario.h>
#include <screens/registration/consultas/consulta_grupo.h>
#include <screens/registration/consultas/consulta_grupopessoa.h>
#include <screens/registration/consultas/consulta_lacre.h>
#include <screens/registration/consultas/consulta_linhaproduto.h>
#include <screens/registration/consultas/consulta_marca.h>
#include <screens/registration/consultas/consulta_planocontas.h>
#include <screens/registration/consultas/consulta_portador.h>
#include <screens/registration/consultas/consulta_produtos.h>
#include <screens/registration/consultas/consulta_transportadora.h>

#include <com/Registry.h>
#include <rt/Collection.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Codes in ascending order, joined by ",".
std::string Ordenados(std::vector<std::string> codigos) {
    // The sort compares text, not numbers, so "10" would come before "9". The codes within a case
    // share one length (10,20 or 1001,1002), which makes text order the numeric order too. Sorting
    // also keeps the order of a lookup's rows out of the comparison, while a code listed twice
    // stays twice and fails it.
    std::sort(codigos.begin(), codigos.end());
    std::string r;
    // The comma goes before a code once something is already written: {"12", "11"}, sorted above,
    // gives "11,12", and no codes give an empty text.
    for (const std::string& c : codigos) r += (r.empty() ? "" : ",") + c;
    return r;
}

// The codes of one grid column.
std::string Ordenados(const ui::Grid& grade, int coluna) {
    // Rows count from RowBase, which need not be 0, so the loop ends at the base plus the number
    // of data rows. A grid without rows gives no codes.
    std::vector<std::string> codigos;
    for (int l = grade.RowBase(); l < grade.RowBase() + grade.DataRowCount(); ++l)
        codigos.push_back(grade.CellText(l, coluna));
    // Hands the list to the overload above, so codes read from a grid and codes read from a
    // controller are written in the same form.
    return Ordenados(std::move(codigos));
}

// The pattern criteria a criterion combo offers.
std::vector<std::string> Padroes(const ui::ComboBox& criterios) {
    // The probes run in the order written here and not in the combo's order, and the expected
    // texts of the table follow it: "contém" before "começa com", or "Contém", "Inicia",
    // "Termina". Those texts name a criterion once, so they count on IndexOfText telling "contém"
    // from "Contém". A combo offering none of them gives no searches and an empty result, which
    // matches no expected text.
    std::vector<std::string> r;
    for (const char* c : {"contém", "começa com", "Contém", "Inicia", "Termina"})
        if (criterios.IndexOfText(c) >= 0) r.push_back(c);
    return r;
}

// A scale driver for the scale lookup's model list.
class DriverDaConsulta : public cIDriverBalanca {
public:
    // Nothing is opened or weighed through this driver: the communication is refused and both
    // weights are 0. What the lookup can use from it is the three lists below.
    bool AbrirComunicacao(int32_t, const std::string&, int32_t) override { return false; }
    void FecharComunicacao() override {}
    double LerPesoAtual() override { return 0; }
    double Pesar(int32_t, const std::string&, int32_t) override { return 0; }
    // In step with the scale rows the test stores: those use modelo 0 and 1, port COM1 and 9600,
    // so a row with another model, port or speed needs its entry added here.
    std::vector<std::string> Modelos() override { return {"MODELO A", "MODELO B"}; }
    std::vector<std::string> Portas() override { return {"COM1"}; }
    std::vector<int32_t> Velocidades() override { return {9600}; }
};

// Three ways to run a search, for the two kinds of lookup screen and for a bare controller, all
// giving the same "criterion: codes" text so that one table can hold every case. The helpers are
// static because the table's searches are lambdas that capture nothing, not even the test object.
class ConsultasNadaDigitadoTest : public TelasCadastroTest {
protected:
    // One search per pattern criterion of a family lookup (the screen as
    // it comes up, `prepara` setting what its opener sets): the codes
    // listed by each, "criterion: codes" joined by "; ".
    template <class Tela>
    static std::string Familia(const char* campo, const char* colunaCodigo,
                               const std::function<void(Tela&)>& prepara = {}) {
        // Collects one "criterion: codes" piece per search, for instance "contém: 10,20; começa
        // com: 10,20" for the two cities.
        std::string r;
        auto t = ui::New<Tela>();
        // Runs before Show, so that what it sets is already there while the screen loads. An empty
        // function is skipped.
        if (prepara) prepara(*t);
        t->Show(ui::Modality::Modeless);
        // The criteria are read once the screen has come up, so the searches are those its own
        // combo offers and not a list assumed by the test.
        for (const std::string& criterio : Padroes(t->cbo_criterio)) {
            // Field, criterion and condition are set anew for each search, so no search leans on
            // what the one before left in the boxes.
            ui::user::ChooseItem(t->cbo_campo, campo);
            ui::user::ChooseItem(t->cbo_criterio, criterio);
            ui::user::Type(t->txt_condicao, "");
            // Enter is sent to the form itself and starts the search. The lookups driven by
            // Criterio are started by their button instead.
            ui::user::Keystroke(*t, ui::vbKeyReturn);
            // The code column is found by its key after the search, as its position differs
            // between these grids. The first piece gets no "; " before it.
            r += (r.empty() ? "" : "; ") + criterio + ": " +
                 Ordenados(t->grdOutlook, t->grdOutlook.ColumnIndex(colunaCodigo));
        }
        // Closed before the result is returned, so the next search starts from a new screen. The
        // products case counts on this: it runs this helper twice, for two fields.
        t->Unload();
        return r;
    }
    // The same for a field-criterion lookup, searched by "Buscar".
    template <class Tela>
    static std::string Criterio(const char* campo) {
        std::string r;
        auto t = ui::New<Tela>();
        t->Show(ui::Modality::Modeless);
        // The field is chosen before the criteria are read, so the loop goes over the list as it
        // stands for that field.
        ui::user::ChooseItem(t->ucbCampo, campo);
        for (const std::string& criterio : Padroes(t->ucbCriterio)) {
            ui::user::ChooseItem(t->ucbCriterio, criterio);
            ui::user::Type(t->utxtCondicao, "");
            ui::user::Click(t->uBuscar);
            // These grids are read by position: the code is expected in column 0, so a lookup with
            // its code elsewhere cannot use this helper as it is.
            r += (r.empty() ? "" : "; ") + criterio + ": " + Ordenados(t->ufgListagem, 0);
        }
        // The screen is closed before the next case stores its rows and opens its own lookup.
        t->Unload();
        return r;
    }
    // A lookup controller searched as its host searches it: the field by
    // its caption, "Contém" and nothing typed; the codes of what it found.
    template <class Ctrl>
    static std::string Controlador(const char* campo, const std::function<std::string(const rt::Variant&)>& codigo) {
        // One new controller per search, so nothing found earlier can pass for a result of this
        // one.
        Ctrl ctrl;
        std::shared_ptr<cColecaoMetaDados> campos;
        std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
        // Fills both arguments, which go together into AtualizaGrid below. The position of a field
        // in metaDados is what the request later names it by.
        ctrl.PreencheComboPesquisa(campos, metaDados);
        auto pedido = std::make_shared<dtoTelasConsulta>();
        // Turns the caption into the field's index. Null entries are passed over without shifting
        // the count, since the index has to be the position in the whole list. A caption that
        // matches nothing leaves IndexCampo as the request was created, so a caption changed in a
        // controller must be changed in the table too.
        for (size_t i = 0; i < metaDados.size(); ++i)
            if (metaDados[i] && metaDados[i]->ValorVisao == campo) pedido->IndexCampo = static_cast<uint8_t>(i);
        pedido->Criterio = cColecaoMetaDados::Contem;
        // The request carries the question in and the answer out: the search leaves what it found
        // in pedido, which the loop below reads through colecao().
        ctrl.AtualizaGrid(campos, metaDados, pedido, "");
        std::vector<std::string> codigos;
        for (const rt::Variant& v : *pedido->colecao()) codigos.push_back(codigo(v));
        // The label is fixed text and has to agree with the criterion set on the request above.
        return "Contém: " + Ordenados(std::move(codigos));
    }
};

// Each row: the registrations stored (one with a Null in the searched
// column; inactive ones and another store's where the lookup leaves them
// out), the lookup searched with each of its pattern criteria and nothing
// typed, and the codes it lists.
TEST_F(ConsultasNadaDigitadoTest, EveryLookupWithAPatternAndNothingTypedListsEveryRegistration) {
    // Store 3 is the logged one for the whole table. Rows stored with empresa 3 are meant to be
    // listed, and those with 4 to be left out by the lookups that filter by store. It is set
    // before a screen or controller is created.
    prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
    // Stored ahead of the table because several cases need it: the cities case brings no rows of
    // its own, and the manufacturers and suppliers point to city 10.
    Db().Exec("DELETE FROM cadastro_cidades; INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES "
              "(10, 'LAPA', 'PR'), (20, NULL, 'PR')");
    // Keeps the driver registered until the test ends, so it is in place when the scale lookup
    // opens well down the table. Each creation gets a driver of its own.
    com::ScopedClassRegistration balanca{kProgIdDriverBalanca,
                                         [] { return rt::ObjectPtr(std::make_shared<DriverDaConsulta>()); }};
    // One case: the name shown on a failure, the SQL run first, the search and the text it must
    // give. The search is a function so that it runs after its rows are stored, not while the
    // table is built. In the chart of accounts, for example, 11 is the store's, 12 has neither
    // name nor store, 13 is inactive and 14 belongs to store 4, so "11,12" is expected.
    struct Caso {
        const char* consulta;
        const char* dados;
        std::function<std::string()> busca;
        const char* esperado;
    };
    using cod = const rt::Variant&;
    // The order matters, as the cases share one database and later ones use earlier rows. The
    // product lines add group '03' but also use '01' from the groups case; the products delete the
    // old stock before adding theirs; the host's suppliers add 13 to the 11 and 12 already there;
    // the host's companies and the general lookup of brands store nothing and search what the
    // companies and brands cases left. Moving or removing a case means checking those below it.
    const Caso casos[] = {
        {"cidades", "", [] { return Familia<consulta_cidades>("Cidade", "Codigo"); },
         "contém: 10,20; começa com: 10,20"},
        {"clientes, os ativos",
         "DELETE FROM cliente; INSERT INTO cliente (codigo, razao_social, nome_fantasia, inativo) VALUES "
         "(1, 'MERCADO BOM', 'BOM', 0), (2, NULL, 'SEM RAZAO', 0), (3, 'MERCADO VELHO', 'VELHO', 1)",
         [] { return Familia<consulta_cliente>("Razão Social", "Codigo"); }, "contém: 1,2; começa com: 1,2"},
        {"conveniados",
         "DELETE FROM cadastro_conveniado; INSERT INTO cadastro_conveniado (codigo, nome_convenio, codigo_cliente, "
         "nome_cliente) VALUES (1, 'USINA', 11, 'JOAO'), (1, 'USINA', 12, NULL)",
         [] { return Familia<consulta_convenio>("Func.Conveniado", "Func.Conv."); },
         "contém: 11,12; começa com: 11,12"},
        {"fabricantes, os da loja",
         "DELETE FROM cadastro_fabricante; INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante, "
         "codigo_cidade) VALUES (3, 1, 'FABRICA UM', 10), (3, 2, NULL, 10), (4, 3, 'DA FILIAL', 10)",
         [] { return Familia<consulta_fabricante>("Nome Fabricante", "Codigo"); }, "contém: 1,2; começa com: 1,2"},
        {"formas de faturamento, as ativas",
         "DELETE FROM forma_faturamento; INSERT INTO forma_faturamento (codigo, descricao, entrada_saida, inativo) "
         "VALUES (1, 'VENDA', 'S', 0), (2, NULL, 'E', 0), (3, 'ANTIGA', 'S', 1)",
         [] { return Familia<consulta_faturamento>("Descrição", "Codigo"); }, "contém: 1,2; começa com: 1,2"},
        {"funcionários, os ativos",
         "DELETE FROM funcionario; INSERT INTO funcionario (codigo, nome, cargo, inativo) VALUES "
         "(1, 'ANA', 'CAIXA', 0), (2, 'BETO', NULL, 0), (3, 'CARLA', 'GERENTE', 1)",
         [] { return Familia<consulta_funcionario>("Cargo", "Codigo"); }, "contém: 1,2; começa com: 1,2"},
        {"grupos de produtos",
         "DELETE FROM tb_cad_linha_produto; DELETE FROM grupo; INSERT INTO grupo (codigo, nome, empresa, status) "
         "VALUES ('01', 'BEBIDAS', 3, 1), ('02', NULL, 3, 1)",
         [] { return Familia<consulta_grupo>("Nome", "Código"); }, "contém: 01,02; começa com: 01,02"},
        {"grupos de pessoas",
         "DELETE FROM grupo_clientes; INSERT INTO grupo_clientes (codigo, descricao) VALUES (1, 'ATACADO'), "
         "(2, NULL)",
         [] { return Familia<consulta_grupopessoa>("Descrição", "Codigo"); }, "contém: 1,2; começa com: 1,2"},
        {"lacres",
         "DELETE FROM tb_lacre_servico; DELETE FROM tb_lacre_funcionario; DELETE FROM tb_lacre; "
         "DELETE FROM tb_autorizacao_lacre; INSERT INTO tb_autorizacao_lacre (pk_autorizacao, codigo_autorizacao) "
         "VALUES (1, 'AUT-1'); INSERT INTO funcionario (codigo, nome) VALUES (7, 'TECNICO'); "
         "INSERT INTO tb_lacre VALUES (1, 1, 1001), (2, 1, 1002); INSERT INTO tb_lacre_funcionario VALUES (1, 7)",
         [] { return Familia<consulta_lacre>("Funcionario", "NumeroLacre"); },
         "contém: 1001,1002; começa com: 1001,1002"},
        {"linhas de produtos",
         "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('03', 'LIMPEZA', 3, 1); "
         "INSERT INTO tb_cad_linha_produto (pk_codigo, descricao, fk_grupo, inativo) VALUES "
         "(1, 'SUCOS', '01', 0), (2, NULL, '03', 0)",
         [] { return Familia<consulta_linhaproduto>("Descrição", "Código"); }, "contém: 1,2; começa com: 1,2"},
        {"plano de contas, as ativas da loja",
         "DELETE FROM plano_conta; INSERT INTO plano_conta (conta, nome, conta_reduzida, empresa, inativo) VALUES "
         "('1.1', 'CAIXA', 11, 3, 0), ('1.2', NULL, 12, NULL, 0), ('1.3', 'ANTIGA', 13, 3, 1), "
         "('1.4', 'DA FILIAL', 14, 4, 0)",
         [] { return Familia<consulta_planocontas>("Descrição", "Conta Reduzida"); },
         "contém: 11,12; começa com: 11,12"},
        {"portadores",
         "DELETE FROM banco; INSERT INTO banco (codigo, nome) VALUES (1, 'CAIXA LOJA'), (2, NULL)",
         [] { return Familia<consulta_portador>("Nome", "Codigo"); }, "contém: 1,2; começa com: 1,2"},
        {"produtos, os ativos com estoque na loja",
         "DELETE FROM produto; DELETE FROM estoque; INSERT INTO produto (codigo, subcodigo, descricao, "
         "codigo_grupo, marca, inativo) VALUES ('01', 1, 'ARROZ', '01', 'TIO', 0), ('02', 2, 'FEIJAO', NULL, NULL, 0), "
         "('03', 3, NULL, '99', 'KI', 0), ('04', 4, 'VELHO', '01', 'TIO', 1); "
         "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('01', 3, 1), ('02', 3, 1), "
         "('03', 3, 1), ('04', 3, 1)",
         [] { return Familia<consulta_produtos>("Marca", "Código") + " | " +
                     Familia<consulta_produtos>("Nome Grupo", "Código"); },
         "contém: 01,02,03; começa com: 01,02,03 | contém: 01,02,03; começa com: 01,02,03"},
        {"transportadoras, as inativas também",
         "DELETE FROM transportadora; INSERT INTO transportadora (codigo, nome, fantasia, inativo) VALUES "
         "(1, 'TRANSPORTES SUL', 'SUL', 0), (2, 'TRANSPORTES NORTE', NULL, 0), (3, 'TRANSPORTES LESTE', 'LESTE', 1)",
         [] { return Familia<consulta_transportadora>("Nome Fantasia", "Codigo"); },
         "contém: 1,2,3; começa com: 1,2,3"},
        {"POS, os inativos também",
         "DELETE FROM cadastro_pos; INSERT INTO cadastro_pos (pk_codigo, descricao, localizacao, inativo) VALUES "
         "(1, 'POS A', 'CAIXA 1', 0), (2, 'POS B', NULL, 0), (3, 'POS C', 'CAIXA 3', 1)",
         [] { return Familia<consulta_cadastropos>("Localização", "Codigo"); },
         "contém: 1,2,3; começa com: 1,2,3"},
        {"empresas",
         "DELETE FROM empresas; INSERT INTO empresas (codigo, nome, fantasia) VALUES (3, 'LOJA TESTE LTDA', "
         "'TESTE'), (4, 'FILIAL NORTE LTDA', NULL)",
         [] { return Criterio<consulta_empresa>("Nome Fantasia"); }, "Contém: 3,4; Inicia: 3,4; Termina: 3,4"},
        {"fornecedores",
         "DELETE FROM fornecedor; INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, codigo_cidade, "
         "inativo) VALUES (11, 'CEREALISTA SUL', 'CEREAIS', 10, 0), (12, 'DOCES DO SUL', NULL, 10, 0)",
         [] { return Criterio<consulta_fornecedor>("Nome Fantasia"); },
         "Contém: 11,12; Inicia: 11,12; Termina: 11,12"},
        {"marcas, as ativas",
         "DELETE FROM tb_marca; INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES (1, 'ACME', 0), "
         "(2, NULL, 0), (3, 'ANTIGA', 1)",
         [] { return Criterio<consulta_marca>("Descrição"); }, "Contém: 1,2; Inicia: 1,2; Termina: 1,2"},
        {"listas de preços",
         "DELETE FROM tb_lista_precos; INSERT INTO tb_lista_precos (pk_lista_precos, nom_lista_precos) VALUES "
         "(7, 'ATACADO'), (8, NULL)",
         [] { return Criterio<consulta_ListaPreco>("Nome"); }, "Contém: 7,8; Inicia: 7,8; Termina: 7,8"},
        {"CNAE",
         "TRUNCATE tb_cnae_servico RESTART IDENTITY; INSERT INTO tb_cnae_servico (codigo_cnae, descricao_atividade) "
         "VALUES ('4711', 'MERCADO'), ('4712', NULL)",
         [] { return Criterio<consulta_cnae>("Descrição"); }, "Contém: 4711,4712; Inicia: 4711,4712; Termina: 4711,4712"},
        {"credenciadoras",
         "DELETE FROM cadastro_pos; DELETE FROM tb_credenciadora; INSERT INTO tb_credenciadora (pk_codigo, "
         "razao_social, cnpj) VALUES (1, 'REDE', '11222333000181'), (2, 'CARTOES', NULL)",
         [] { return Criterio<consulta_credenciadora>("CNPJ"); }, "Contém: 1,2; Inicia: 1,2; Termina: 1,2"},
        {"configurações de balança",
         "TRUNCATE tb_configuracao_balanca RESTART IDENTITY; INSERT INTO tb_configuracao_balanca (descricao, modelo, "
         "porta, taxabps) VALUES ('CAIXA 1', 0, 'COM1', 9600), (NULL, 1, 'COM1', 9600)",
         [] { return Criterio<consulta_configuracao_bal>("Descrição"); }, "Contém: 1,2; Inicia: 1,2; Termina: 1,2"},
        {"fornecedores do host, os ativos",
         "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, codigo_cidade, inativo) VALUES "
         "(13, 'MOINHO', 'MOINHO', 10, 1)",
         [] {
             // Supplier 13, stored by this case, is inactive and must not appear; 11 and 12 come
             // from the suppliers case above, 12 with a Null trade name. AsObject needs the type
             // this controller puts in its collection.
             return Controlador<cCtrlConsultaFornecedor>(
                 "Nome Fantasia", [](cod v) { return std::to_string(v.AsObject<cDPfornecedor>()->Codigo); });
         },
         "Contém: 11,12"},
        {"empresas do host", "",
         [] {
             // Searches the companies 3 and 4 left by the companies case, of which 4 has a Null
             // trade name.
             return Controlador<cCtrlConsultaEmpresas>(
                 "Nome Fantasia", [](cod v) { return std::to_string(v.AsObject<cDPEmpresas>()->Codigo); });
         },
         "Contém: 3,4"},
        {"grupos de tributação do host",
         "DELETE FROM tb_cadastro_tributacao; INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao, inativo) "
         "VALUES (1, 'TRIBUTADO', 0), (2, NULL, 0)",
         [] {
             // Group 2 has a Null description, the searched column, and must be listed beside
             // group 1.
             return Controlador<cCtrlConsultaCadTributacao>(
                 "Descrição", [](cod v) { return std::to_string(v.AsObject<cDPCadastroTributacao>()->Codigo); });
         },
         "Contém: 1,2"},
        {"cadastros pela consulta geral, as marcas ativas", "",
         [] {
             // The general lookup screen refuses a blank condition itself;
             // its callers' searches with no filter list every registration.
             auto pedido = std::make_shared<cDPConsultasCadastros>();
             // This controller takes its field by caption, with the criterion as text, and not by
             // an index into metadata, so the request is built here by hand instead of through
             // Controlador.
             pedido->Consulta = eConsultaCadastro::ConsultaMarca;
             pedido->Campo = "Descrição";
             pedido->Criterio = "Contém";
             pedido->TipoString = true;
             eConsultaCadastro tipo = pedido->Consulta;
             auto linhas = cCtrlConsultasCadastros().ObterCadastros(tipo, pedido);
             std::vector<std::string> codigos;
             // No list at all counts as no codes. The result is then "Contém: " with nothing after
             // it, and the case fails on the comparison instead of on a null pointer. Brands 1 and
             // 2 are expected; 3, stored with them earlier, is inactive.
             if (linhas)
                 for (const rt::Variant& v : *linhas) codigos.push_back(std::to_string(v.AsObject<cDPMarca>()->Codigo));
             return "Contém: " + Ordenados(std::move(codigos));
         },
         "Contém: 1,2"},
        {"movimentos de consumo, os da loja",
         "DELETE FROM tb_movimentacao_consumo; DELETE FROM usuario; INSERT INTO usuario (codigo, nome) VALUES "
         "(5, 'OPERADOR'); INSERT INTO tb_movimentacao_consumo (pk_movimentacaoconsumo, data_emissao, fk_usuario, "
         "fk_empresa) VALUES (1, '2026-12-01', 5, 3), (2, NULL, 5, 3), (3, '2026-12-02', NULL, 3), "
         "(4, '2026-12-03', 5, 4)",
         [] {
             // Shared by the two searches below, which differ just in the field they look through.
             auto codigo = [](cod v) {
                 return std::to_string(v.AsObject<cDPMovimentacaoConsumo>()->Identificador);
             };
             // Two nullable columns are searched over the same rows: movement 2 has no date and
             // movement 3 has no user, so each search would lose a different row if Null did not
             // match. Movement 4 belongs to store 4 and stays out of both.
             return Controlador<cCtrlTelaConsultaMovConsumo>("Data Emissão", codigo) + " | " +
                    Controlador<cCtrlTelaConsultaMovConsumo>("Responsável", codigo);
         },
         "Contém: 1,2,3 | Contém: 1,2,3"},
    };
    // Runs the cases from top to bottom. EXPECT_EQ lets the loop go on after a mismatch, so one
    // run reports all the lookups that differ.
    for (const Caso& c : casos) {
        // Puts the case's name into the failure message, which otherwise would show the same
        // source line for every lookup.
        SCOPED_TRACE(c.consulta);
        // A case with an empty text brings no rows and searches what is already stored.
        if (*c.dados) Db().Exec(c.dados);
        EXPECT_EQ(c.busca(), c.esperado);
    }
    // Looked at once, after the whole table: no search may have left a screen failure or a message
    // box behind. A failure here does not tell which case caused it.
    EXPECT_TRUE(telas->Failures().empty());
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
