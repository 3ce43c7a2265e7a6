/*
 * Runs both lookups against a real test database filled with a few rows per table, chosen so that
 * a missing filter, rule or order changes the answer. Most checks are table-driven: a case holds a
 * request and the expected answer as one line of text, and a helper flattens the returned
 * Collection into that form. Separate tests look at filled objects, at refused requests and at
 * kinds that get no answer. The message boxes recorded by the base fixture tell a reported refusal
 * from a silent null.
 */
#include <mappers/testing/MapeadoresTest.h>

#include <mappers/consultas/cMapConsultasCadastros.h>

#include <rt/Date.h>

#include <domain/cadastros/cDPBemImobilizado.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/comissao/cDPComissaoDefinicao.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/faturamento/cDPCadastroTributacao.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/financeiro/cDPCondicaoPagamento.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/cDPCadastroRotas.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPConveniado.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPGrupoPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPLayoutImportacaoRast.h>
#include <domain/resultados/cDPDescricao.h>
#include <domain/resultados/cDPObjetoGenerico.h>
#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/produtos/cDPProduto.h>

namespace {

using K = eConsultaCadastro;

// Shared fixture: it loads the rows and offers helpers to build a request, send it and write the
// answer as text. The expected strings of the cases further down depend on these rows, so changing
// one row can break several cases.
class ConsultasTest : public MapeadoresTest {
protected:
    // Runs before each test, so tests don't see each other's changes. The base set-up goes first
    // because the statements below need its database.
    void SetUp() override {
        MapeadoresTest::SetUp();
        // Tables are emptied before they are filled, so the codes inserted here are the only ones
        // a search can find.
        Db().Exec("DELETE FROM cliente; DELETE FROM tb_marca; DELETE FROM grupo; DELETE FROM tb_bem_imobilizado; "
                  "DELETE FROM cadastro_unidades; DELETE FROM tb_grupo_apresentacao;");
        // "Balança" sorts before "Balcão" though its code is higher, so the expected "4,3" can
        // only come from ordering by the description.
        Db().Exec("INSERT INTO tb_bem_imobilizado (pk_bem_imobilizado, descricao_bem, inativo) VALUES "
                  "(3, 'Balcão', 0), (4, 'Balança', 1)");
        // The middle unit is inactive. "Diferente kg" therefore leaves UN alone: KG fails the
        // criterion and CX the active-only rule.
        Db().Exec("INSERT INTO cadastro_unidades VALUES (1, 'Unidade', 'UN', 0), (2, 'Caixa', 'CX', 1), "
                  "(3, 'Quilo', 'KG', 0)");
        Db().Exec("INSERT INTO tb_grupo_apresentacao VALUES (7, 'Kit Festa', 1), (8, 'Kit Praia', 1)");
        Db().Exec("DELETE FROM tb_grupo_personalizado; DELETE FROM tb_grupo_personalizado_tipo; "
                  "DELETE FROM tb_endereco_estoque; DELETE FROM tb_cadastro_tributacao;");
        Db().Exec("INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'Perfil'), (2, 'Origem')");
        Db().Exec("INSERT INTO tb_grupo_personalizado VALUES (4, 1, 'Atacado'), (5, 2, 'Indicação')");
        // Only the first address may be listed: the second is inactive and the third belongs to
        // another store, so each rule has a row that only it removes.
        Db().Exec("INSERT INTO tb_endereco_estoque (pk_endereco_estoque, fk_empresa, descricao, inativo) VALUES "
                  "(1, 3, 'Prateleira A', 0), (2, 3, 'Prateleira B', 1), (3, 4, 'Prateleira C', 0)");  // 3: store 4's
        // Code order is Tributado, Isento, Antigo and alphabetical order the reverse, which shows
        // by which column a search was sorted.
        Db().Exec("INSERT INTO tb_cadastro_tributacao VALUES (1, 'Tributado', 0), (2, 'Isento', 0), (3, 'Antigo', 1)");
        Db().Exec("DELETE FROM tb_cadastro_comissao_definicao; DELETE FROM tb_cadastro_comissao_participante; "
                  "DELETE FROM tb_cadastro_comissao_grupo_participantes;");
        // Bia is inactive but takes part in a definition below. A participant search hides her,
        // while a definition search still brings her.
        Db().Exec("INSERT INTO tb_cadastro_comissao_participante (pk_participante, nome_participante, inativo) VALUES "
                  "(1, 'Ana', 0), (2, 'Bia', 1)");
        Db().Exec("INSERT INTO tb_cadastro_comissao_grupo_participantes VALUES (5, 10, 'Equipe Norte'), "
                  "(6, 11, 'Equipe Sul')");
        // Participant 1 is in both groups and participant 2 only in group 5. A search by group 6
        // and one by the name Bia thus give one row each, through different joined tables.
        Db().Exec("INSERT INTO tb_cadastro_comissao_definicao VALUES (1, 5, 1, 60.5, 0), (2, 5, 2, 39.5, 0), "
                  "(3, 6, 1, 100, 0)");
        // Client 15 ends with Silva, 16 too, 17 only starts with it and is inactive, and 18 has a
        // percent sign in its name. Row 16 leaves the optional columns Null, to show how they are
        // read.
        Db().Exec("INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, bairro, telefone, cidade, uf, inativo) "
                  "VALUES (15, 'Mercado Silva', 'Silva', '12345678000195', 'Centro', '4133334444', 'Curitiba', 'PR', 0), "
                  "(16, 'Padaria da Silva', 'Pão Bom', NULL, NULL, NULL, NULL, NULL, 0), "
                  "(17, 'Silva Inativo', 'Velho', NULL, NULL, NULL, NULL, NULL, 1), "
                  "(18, 'Loja 100%', 'Cem', NULL, NULL, NULL, NULL, NULL, 0)");
        // One active and one inactive user: both must come back from either lookup.
        Db().Exec("INSERT INTO usuario (codigo, nome, inativo) VALUES (1, 'ANA', 0), (2, 'BRUNO', 1)");
        // The inactive Tigre sorts before Tramontina, so listing both gives "2,1" and reveals the
        // order as well as the flag.
        Db().Exec("INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES (1, 'Tramontina', 0), (2, 'Tigre', 1)");
        // The codes are text, and "Dez" sorts before "Dois". An unordered answer keeps 2 before
        // 10, which tells it from one sorted by name.
        Db().Exec("INSERT INTO grupo (codigo, nome, status) VALUES ('2', 'Dois', 1), ('10', 'Dez', 2)");
        // Second group of tables, emptied for the same reason as the first.
        Db().Exec("DELETE FROM funcionario; DELETE FROM grupo_clientes; DELETE FROM cadastro_cidades; "
                  "DELETE FROM condicao_pagamento; DELETE FROM cadastro_regioes; DELETE FROM cadastro_rotas; "
                  "DELETE FROM tipo_documento; DELETE FROM fornecedor; DELETE FROM plano_conta; "
                  "DELETE FROM transportadora; DELETE FROM tb_movimento_meta_vendas; "
                  "DELETE FROM tb_layout_importacao_rastreabilidade; DELETE FROM forma_faturamento; "
                  "DELETE FROM cadastro_conveniado; DELETE FROM banco; DELETE FROM duplicata_receber; "
                  "DELETE FROM cadastro_centro_custo; DELETE FROM produto;");
        // Codes with leading zeros check that a product code stays text. "Arroz integral" is
        // inactive and sorts ahead of "Arroz tipo 1".
        Db().Exec("INSERT INTO produto (codigo, descricao, inativo) VALUES ('0001', 'Arroz tipo 1', 0), "
                  "('0002', 'Arroz integral', 1), ('0010', 'Feijão', 0)");
        // "ana" is found at the start of one name and at the end of another, and the second
        // employee is inactive. The cpf given to the first is read back masked in a later test.
        Db().Exec("INSERT INTO funcionario (codigo, nome, cpf, inativo) VALUES (1, 'Ana Souza', '11122233344', 0), "
                  "(2, 'Bruno Ana', NULL, 1), (3, 'Carla', NULL, 0)");
        Db().Exec("INSERT INTO grupo_clientes (codigo, descricao, inativo) VALUES (1, 'Varejo', 0), (2, 'Atacado', 1), "
                  "(3, 'Vip', 0)");
        // Three cities begin with "ca" and one does not; by name they run Campinas, Cascavel,
        // Castro. The single SP city serves the search by state.
        Db().Exec("INSERT INTO cadastro_cidades (codigo, cidade, estado, inativo) VALUES (10, 'Curitiba', 'PR', 0), "
                  "(11, 'Cascavel', 'PR', 0), (12, 'Campinas', 'SP', 0), (13, 'Castro', 'PR', 1)");
        // Two descriptions contain "dias" and the first of them is inactive, so the active-only
        // search must give condition 3 alone.
        Db().Exec("INSERT INTO condicao_pagamento (codigo, descricao, empresa, vista_prazo, inativo) VALUES "
                  "(1, 'À vista', 3, 1, 0), (2, '30 dias', 3, 2, 1), (3, '30/60 dias', 3, 2, 0)");
        // "Nordeste" comes before "Norte" by name but after it by code.
        Db().Exec("INSERT INTO cadastro_regioes (codigo, descricao, inativo) VALUES (1, 'Norte', 0), (2, 'Sul', 0), "
                  "(3, 'Nordeste', 1)");
        Db().Exec("INSERT INTO cadastro_rotas (codigo, descricao, inativo) VALUES (4, 'Rota Litoral', 0), "
                  "(5, 'Rota Serra', 1)");
        // Of the active documents only DUPLICATA contains an "a"; BOLETO is there to be found when
        // inactive rows are wanted.
        Db().Exec("INSERT INTO tipo_documento (codigo, descricao, inativo) VALUES (1, 'DUPLICATA', 0), "
                  "(2, 'CHEQUE', 0), (3, 'BOLETO', 1)");
        // Supplier 12 has no trade name, so its expected text ends with a bare slash. Supplier 11
        // is inactive and owns a layout below.
        Db().Exec("INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, cgc, inativo) VALUES "
                  "(10, 'Distribuidora Alfa', 'Alfa', '11222333000181', 0), (11, 'Beta Atacado', 'Beta', NULL, 1), "
                  "(12, 'Gama Alfa Ltda', NULL, NULL, 0)");
        // These rows name no company and so count for the logged one, whichever it is.
        Db().Exec("INSERT INTO plano_conta (conta, nome, conta_reduzida, inativo) VALUES "
                  "('11101', 'Caixa', 5, 0), ('11102', 'Bancos', 6, 0), ('11103', 'Caixa antigo', 7, 1)");
        // Another company's accounts under the same reduced codes: never
        // listed to the logged one.
        Db().Exec("INSERT INTO plano_conta (conta, nome, conta_reduzida, inativo, empresa) VALUES "
                  "('91101', 'Caixa da filial', 5, 0, 4), ('91103', 'Cofre da filial', 7, 0, 4)");
        Db().Exec("INSERT INTO transportadora (codigo, nome, fantasia, cgc, inativo) VALUES "
                  "(1, 'Transportes Rápido', 'Rápido', '99888777000166', 0), (2, 'Lenta Cargas', 'Lenta', NULL, 1)");
        // The second goal has no dates and no value, to check what Null gives. By name February
        // comes before January.
        Db().Exec("INSERT INTO tb_movimento_meta_vendas (pk_movimento_meta_vendas, nome_meta, data_inicio, "
                  "data_encerramento, valor_meta) VALUES (1, 'Meta Janeiro', '2026-01-01', '2026-01-31', 1500.5), "
                  "(2, 'Meta Fevereiro', NULL, NULL, NULL)");
        // One layout per supplier. The second hangs on the inactive supplier 11 and must vanish
        // from an active-only search though the layout has no such flag of its own here.
        Db().Exec("INSERT INTO tb_layout_importacao_rastreabilidade (pk_layout_rastreabilidade, fk_fornecedor, "
                  "tipo_arquivo, separador, tamanho_linha_valida) VALUES (1, 10, 0, ';', 80), (2, 11, 1, '', 120), "
                  "(3, 12, 2, '|', 60)");
        Db().Exec("INSERT INTO forma_faturamento (codigo, descricao, inativo) VALUES (1, 'VENDA', 0), "
                  "(2, 'COMPRA', 0), (3, 'VENDA ANTIGA', 1)");
        // The inactive agreement 8 has to be found all the same, as the financial lookup applies
        // no such rule.
        Db().Exec("INSERT INTO cadastro_conveniado (codigo, nome_convenio, codigo_cliente, nome_cliente, inativo) "
                  "VALUES (7, 'Prefeitura', 15, 'Mercado Silva', 0), (8, 'Hospital Central', 16, 'Padaria', 1)");
        Db().Exec("INSERT INTO banco (codigo, nome) VALUES (1, 'CAIXA DA LOJA'), (2, 'BANCO DO SUL')");
        // Two titles share invoice 1234, so a search by it gives two items and not one. The
        // observations differ in case, and the third is Null. All three belong to store 3.
        Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, nome_do_cliente, numero_da_nf, "
                  "valor_do_vencimento, observacoes) VALUES (3, 1, 'Mercado Silva', 1234, 150.25, 'Entrega parcial'), "
                  "(3, 2, 'Mercado Silva', 1234, 80, 'entrega final'), (3, 3, 'Padaria', 99, 10, NULL)");
        Db().Exec("INSERT INTO cadastro_centro_custo (codigo, descricao) VALUES (1, 'Administrativo'), (2, 'Vendas')");
    }

    // Builds a registration request from literals. The last argument may be left out, which means
    // active rows only; users and the other exempt kinds ignore it.
    static std::shared_ptr<cDPConsultasCadastros> Pedido(K kind, const char* campo, const char* criterio,
                                                         const char* filtro, bool texto, bool inativos = false) {
        auto p = std::make_shared<cDPConsultasCadastros>();
        p->Consulta = kind;
        p->Campo = campo;
        p->Criterio = criterio;
        p->Filtro = filtro;
        p->TipoString = texto;
        p->MostrarInativo = inativos;
        return p;
    }

    // The codes of the answer in key order "1", "2", ..., read by the kind's data object.
    static std::string Codigos(K kind, const std::shared_ptr<rt::Collection>& col) {
        // Keeps a null answer apart from an empty Collection, which gives "". A case expecting no
        // matches would fail if the lookup had refused instead.
        if (!col) return "<nothing>";
        std::string r;
        for (int32_t i = 1; i <= col->Count(); ++i) {
            // The key is passed as text, which asks for the item by key and not by position; this
            // checks the numbering too.
            const rt::Variant& v = col->Item(rt::Variant(std::to_string(i)));
            std::string c;
            switch (kind) {
                case K::ConsultaCliente: c = std::to_string(v.AsObject<cDPCliente>()->Codigo); break;
                case K::ConsultaUsuario: c = std::to_string(v.AsObject<cDPUsuario>()->Codigo); break;
                case K::ConsultaMarca: c = std::to_string(v.AsObject<cDPMarca>()->Codigo); break;
                case K::ConsultaGrupoProduto: c = v.AsObject<cDPGrupo>()->Codigo; break;
                case K::ConsultaProduto: c = v.AsObject<cDPProduto>()->Codigo; break;
                case K::ConsultaBemImobilizado: c = std::to_string(v.AsObject<cDPBemImobilizado>()->Codigo); break;
                // Writes the unit's abbreviation, so a case reads "UN,CX" instead of "1,2".
                case K::ConsultaUnidade: c = v.AsObject<cDPUnidadeMedida>()->Unidade; break;
                case K::ConsultaCadastroComissaoParticipante:
                    c = std::to_string(v.AsObject<cDPComissaoParticipante>()->Identificador);
                    break;
                case K::ConsultaCadastroComissaoDefinicao:
                    // The object carries no id of its own definition, so the participant's stands
                    // for the row.
                    c = std::to_string(v.AsObject<cDPComissaoDefinicao>()->DPParticipante()->Identificador);
                    break;
                case K::ConsultaGrupoPersonalizado:
                    c = std::to_string(v.AsObject<cDPGrupoPersonalizado>()->Identificador);
                    break;
                case K::ConsultaTipoGrupoPersonalizado:
                    c = v.AsObject<cDPTipoGrupoPersonalizado>()->NomeTipoGrupoPersonalizado;
                    break;
                case K::ConsultaEnderecoEstoque: c = v.AsObject<cDPEnderecoEstoque>()->Descricao; break;
                case K::ConsultaGrupoTributacao: c = v.AsObject<cDPCadastroTributacao>()->Nome; break;
                case K::ConsultaGrupoApresentacao:
                    c = std::to_string(v.AsObject<cDPGrupoApresentacao>()->Identificador);
                    break;
                // The kinds below give code and name, showing the object filled.
                case K::ConsultaVendedor:
                case K::ConsultaFuncionario: {
                    // Both kinds fill an employee, whose name is held in the person's
                    // NomeFantasia.
                    auto f = v.AsObject<cDPFuncionario>();
                    c = std::to_string(f->Codigo) + " " + f->DPPessoa()->NomeFantasia;
                    break;
                }
                case K::ConsultaGrupoCliente: {
                    auto g = v.AsObject<cDPGrupoPessoa>();
                    c = std::to_string(g->Codigo) + " " + g->Descricao;
                    break;
                }
                case K::ConsultaCidade: {
                    auto x = v.AsObject<cDPCidades>();
                    c = std::to_string(x->Codigo) + " " + x->Descricao;
                    break;
                }
                case K::ConsultaFormaPagamento: {
                    auto x = v.AsObject<cDPCondicaoPagamento>();
                    c = std::to_string(x->Identificador) + " " + x->Descricao;
                    break;
                }
                case K::ConsultaRegiao: {
                    auto x = v.AsObject<cDPCadastroRegiao>();
                    c = std::to_string(x->Codigo) + " " + x->Descricao;
                    break;
                }
                case K::ConsultaRota: {
                    auto x = v.AsObject<cDPCadastroRotas>();
                    c = std::to_string(x->Codigo) + " " + x->Descricao;
                    break;
                }
                case K::ConsultaDocumento: {
                    auto x = v.AsObject<cDPTipoDocumento>();
                    c = std::to_string(x->Codigo) + " " + x->Descricao();
                    break;
                }
                case K::ConsultaFornecedor:
                case K::ConsultaTransportadora: {
                    // Carriers are delivered as supplier objects. The text after the slash shows
                    // whether the trade name was filled: it stays empty for a carrier from the
                    // registration lookup.
                    auto x = v.AsObject<cDPfornecedor>();
                    c = std::to_string(x->Codigo) + " " + x->DPPessoa()->RazaoSocial + "/" +
                        x->DPPessoa()->NomeFantasia;
                    break;
                }
                case K::ConsultaContaContabil: {
                    // The registration lookup gives the reduced code; the full account is seen
                    // only in the financial cases.
                    auto x = v.AsObject<cDPPlanoConta>();
                    c = std::to_string(x->ContaReduzida) + " " + x->Descricao;
                    break;
                }
                case K::ConsultaMetaVendas: {
                    auto x = v.AsObject<cDPMetaVendas>();
                    c = std::to_string(x->IdentificadorMeta) + " " + x->Nome;
                    break;
                }
                case K::ConsultaLayoutImportacaoRastreabilidade: {
                    auto x = v.AsObject<cDPLayoutImportacaoRast>();
                    // Layout id, supplier code and supplier name, the last one proving that the
                    // join was read.
                    c = std::to_string(x->Identificador) + " " + std::to_string(x->Fornecedor()->Codigo) + " " +
                        x->Fornecedor()->DPPessoa()->RazaoSocial;
                    break;
                }
                case K::ConsultaFormaFaturamento: {
                    auto x = v.AsObject<cDPFormaFaturamento>();
                    c = std::to_string(x->Codigo) + " " + x->Descricao;
                    break;
                }
                // A kind with no branch above yields "?", so a new case without one fails visibly
                // instead of passing on an empty text.
                default: c = "?";
            }
            // The comma goes before every item but the first, which leaves no trailing one to
            // remove.
            r += (r.empty() ? "" : ",") + c;
        }
        return r;
    }

    // The interface takes the kind by reference.
    std::shared_ptr<rt::Collection> Obter(K kind, std::shared_ptr<cDPConsultasCadastros>& pedido) {
        // The by-value parameter is a variable of its own, so callers may pass an enumerator
        // directly.
        return engine.ObterCadastros(kind, pedido);
    }

    // A new engine for each test, since the framework builds the fixture anew each time.
    cMapConsultasCadastros engine;
};

// One registration search and its answer. The members are filled by position: kind, label,
// criterion, value, text search, inactive rows wanted, and the text Codigos should give.
struct CasoConsulta {
    K kind;
    const char* campo;
    const char* criterio;
    const char* filtro;
    bool texto;
    bool inativos;
    // The items in order, separated by commas; "" means an empty Collection, not a null one.
    const char* codigos;
};

// Joins the loaded tables to the case list, so the data is set up again for each case.
class ConsultaPorTipo : public ConsultasTest, public ::testing::WithParamInterface<CasoConsulta> {};

// For "Razão Social", "Termina", "SILVA" as text, clients 15 and 16 end that way in another case
// of letters, 17 does not, and ordering by legal name puts Mercado before Padaria: "15,16". A
// wrong column, a lost active-only rule or another order would each change that string.
TEST_P(ConsultaPorTipo, TabelaRotuloAtivosEOrdem) {
    const auto& c = GetParam();
    // Kept in a variable because the lookup takes the request pointer by non-const reference.
    auto pedido = Pedido(c.kind, c.campo, c.criterio, c.filtro, c.texto, c.inativos);
    // The same kind goes to the request, the engine and the reader; all three must agree for the
    // casts in Codigos to hold.
    EXPECT_EQ(Codigos(c.kind, Obter(c.kind, pedido)), c.codigos);
}

// Many kinds appear in pairs that differ only in the inactive flag, so the added code is the
// hidden row. "Contém 1" on a numeric code matches by digits and finds 15, 16 and 18, and "100%"
// finds client 18 alone because the percent sign is taken literally. Cases with a blank value
// check that no order is added: product groups then come as "2,10", while sorting by name would
// give "10,2".
INSTANTIATE_TEST_SUITE_P(
    Tipos, ConsultaPorTipo,
    ::testing::Values(
        CasoConsulta{K::ConsultaCliente, "Código", "Igual", "15", false, false, "15"},
        CasoConsulta{K::ConsultaCliente, "Código", "Igual", "17", false, false, ""},      // inactive
        CasoConsulta{K::ConsultaCliente, "Código", "Igual", "17", false, true, "17"},
        CasoConsulta{K::ConsultaCliente, "Razão Social", "Termina", "SILVA", true, false, "15,16"},  // ordered by the column
        CasoConsulta{K::ConsultaCliente, "Razão Social", "Inicia", "silva", true, true, "17"},
        CasoConsulta{K::ConsultaCliente, "Razão Social", "Contém", "silva", true, false, "15,16"},
        CasoConsulta{K::ConsultaCliente, "Razão Social", "Contém", "100%", true, false, "18"},
        CasoConsulta{K::ConsultaCliente, "Nome Fantasia", "Igual", "pão bom", true, false, "16"},
        CasoConsulta{K::ConsultaCliente, "Código", "Maior", "15", false, false, "16,18"},
        CasoConsulta{K::ConsultaCliente, "Código", "Contém", "1", false, false, "15,16,18"},
        CasoConsulta{K::ConsultaCliente, "", "", "", false, false, "15,16,18"},           // no filter: active only
        CasoConsulta{K::ConsultaUsuario, "nome", "Contém", "", true, false, "1,2"},       // users: never active-only
        CasoConsulta{K::ConsultaMarca, "Descrição", "Inicia", "t", true, false, "1"},
        CasoConsulta{K::ConsultaMarca, "Descrição", "Inicia", "t", true, true, "2,1"},
        CasoConsulta{K::ConsultaGrupoProduto, "Código", "Igual", "10", true, false, "10"},  // no inactive column
        CasoConsulta{K::ConsultaGrupoProduto, "Nome", "Contém", "", true, false, "2,10"},
        CasoConsulta{K::ConsultaBemImobilizado, "Descrição", "Inicia", "bal", true, false, "3"},
        CasoConsulta{K::ConsultaBemImobilizado, "Descrição", "Inicia", "bal", true, true, "4,3"},
        CasoConsulta{K::ConsultaUnidade, "Unidade", "Diferente", "kg", true, false, "UN"},
        CasoConsulta{K::ConsultaUnidade, "Código", "Menor", "3", false, true, "UN,CX"},
        CasoConsulta{K::ConsultaGrupoApresentacao, "Descrição", "Termina", "festa", true, false, "7"},
        CasoConsulta{K::ConsultaGrupoApresentacao, "Identificador", "Maior", "0", false, false, "7,8"},
        CasoConsulta{K::ConsultaCadastroComissaoParticipante, "Participante", "Contém", "", true, false, "1"},
        CasoConsulta{K::ConsultaGrupoPersonalizado, "Descrição", "Contém", "a", true, false, "4,5"},
        CasoConsulta{K::ConsultaTipoGrupoPersonalizado, "Identificador", "Igual", "2", false, false, "Origem"},
        CasoConsulta{K::ConsultaEnderecoEstoque, "Descrição", "Inicia", "prat", true, false, "Prateleira A"},
        CasoConsulta{K::ConsultaGrupoTributacao, "Código", "Maior", "0", false, false, "Tributado,Isento"},
        CasoConsulta{K::ConsultaGrupoTributacao, "Descrição", "Termina", "O", true, true, "Antigo,Isento,Tributado"},
        CasoConsulta{K::ConsultaCadastroComissaoDefinicao, "Nome Grupo", "Igual", "equipe sul", true, false, "1"},
        CasoConsulta{K::ConsultaCadastroComissaoDefinicao, "Nome Participante", "Inicia", "bi", true, false, "2"},
        CasoConsulta{K::ConsultaVendedor, "Nome", "Contém", "ana", true, false, "1 Ana Souza"},
        CasoConsulta{K::ConsultaVendedor, "Nome", "Contém", "ana", true, true, "1 Ana Souza,2 Bruno Ana"},
        CasoConsulta{K::ConsultaVendedor, "Código", "Maior", "1", false, false, "3 Carla"},
        CasoConsulta{K::ConsultaGrupoCliente, "", "", "", false, false, "1 Varejo,3 Vip"},  // no order asked
        CasoConsulta{K::ConsultaGrupoCliente, "", "", "", false, true, "1 Varejo,2 Atacado,3 Vip"},
        CasoConsulta{K::ConsultaGrupoCliente, "Descrição", "Igual", "VAREJO", true, false, "1 Varejo"},
        CasoConsulta{K::ConsultaCidade, "UF", "Igual", "sp", true, false, "12 Campinas"},  // the label of estado
        CasoConsulta{K::ConsultaCidade, "Cidade", "Inicia", "ca", true, true, "12 Campinas,11 Cascavel,13 Castro"},
        CasoConsulta{K::ConsultaFormaPagamento, "Descrição", "Contém", "dias", true, false, "3 30/60 dias"},
        CasoConsulta{K::ConsultaFormaPagamento, "Código", "Menor", "3", false, true, "1 À vista,2 30 dias"},
        CasoConsulta{K::ConsultaRegiao, "Descrição", "Inicia", "nor", true, false, "1 Norte"},
        CasoConsulta{K::ConsultaRegiao, "Descrição", "Inicia", "nor", true, true, "3 Nordeste,1 Norte"},
        CasoConsulta{K::ConsultaRota, "Descrição", "Termina", "SERRA", true, false, ""},
        CasoConsulta{K::ConsultaRota, "Código", "Diferente", "5", false, true, "4 Rota Litoral"},
        CasoConsulta{K::ConsultaDocumento, "Descrição", "Contém", "a", true, false, "1 DUPLICATA"},
        CasoConsulta{K::ConsultaDocumento, "Código", "Igual", "3", false, true, "3 BOLETO"},
        CasoConsulta{K::ConsultaFornecedor, "Razão Social", "Contém", "alfa", true, false,
                     "10 Distribuidora Alfa/Alfa,12 Gama Alfa Ltda/"},
        CasoConsulta{K::ConsultaFornecedor, "Nome Fantasia", "Igual", "beta", true, true, "11 Beta Atacado/Beta"},
        CasoConsulta{K::ConsultaFornecedor, "Código", "Igual", "11", false, false, ""},
        CasoConsulta{K::ConsultaContaContabil, "Descrição", "Inicia", "caixa", true, false, "5 Caixa"},
        CasoConsulta{K::ConsultaContaContabil, "Código", "Maior", "5", false, true, "6 Bancos,7 Caixa antigo"},
        CasoConsulta{K::ConsultaTransportadora, "Nome Fantasia", "Contém", "", true, false, "1 Transportes Rápido/"},
        CasoConsulta{K::ConsultaTransportadora, "Razão Social", "Termina", "cargas", true, true, "2 Lenta Cargas/"},
        CasoConsulta{K::ConsultaMetaVendas, "Nome meta", "Inicia", "meta", true, false,
                     "2 Meta Fevereiro,1 Meta Janeiro"},  // goals have no active-only rule
        CasoConsulta{K::ConsultaMetaVendas, "Identificador", "Igual", "1", false, false, "1 Meta Janeiro"},
        CasoConsulta{K::ConsultaLayoutImportacaoRastreabilidade, "", "", "", false, false,
                     "1 10 Distribuidora Alfa,3 12 Gama Alfa Ltda"},  // the supplier's active-only rule
        CasoConsulta{K::ConsultaLayoutImportacaoRastreabilidade, "Código Fornecedor", "Igual", "11", false, true,
                     "2 11 Beta Atacado"},
        CasoConsulta{K::ConsultaLayoutImportacaoRastreabilidade, "Descrição", "Contém", "alfa", true, false,
                     "1 10 Distribuidora Alfa,3 12 Gama Alfa Ltda"},
        CasoConsulta{K::ConsultaProduto, "Descrição", "Inicia", "arroz", true, false, "0001"},
        CasoConsulta{K::ConsultaProduto, "Descrição", "Inicia", "arroz", true, true, "0002,0001"},
        CasoConsulta{K::ConsultaProduto, "Código", "Igual", "0010", true, false, "0010"},
        CasoConsulta{K::ConsultaFormaFaturamento, "Descrição", "Inicia", "venda", true, false, "1 VENDA"},
        CasoConsulta{K::ConsultaFormaFaturamento, "Descrição", "Inicia", "venda", true, true,
                     "1 VENDA,3 VENDA ANTIGA"}));

// Checks each field of one definition, as the case table shows only the participant's id. Bia's
// row is definition 2: group 5, participant 2, 39.5 percent.
TEST_F(ConsultasTest, DefinicaoDeComissaoTrazGrupoParticipanteEPercentual) {
    // "bia" must match the stored "Bia", so equality on text ignores case here.
    auto pedido = Pedido(K::ConsultaCadastroComissaoDefinicao, "Nome Participante", "Igual", "bia", true);
    auto col = Obter(K::ConsultaCadastroComissaoDefinicao, pedido);
    // A fatal assertion, since the lines below would dereference a null Collection.
    ASSERT_NE(col, nullptr);
    ASSERT_EQ(col->Count(), 1);  // the definitions have no active-only rule
    auto d = col->ItemAs<cDPComissaoDefinicao>(rt::Variant("1"));
    EXPECT_EQ(d->DPGrupoParticipante()->Identificador, 5);
    EXPECT_EQ(d->DPGrupoParticipante()->NomeGrupoParticipante, "Equipe Norte");
    EXPECT_EQ(d->DPParticipante()->Identificador, 2);
    EXPECT_EQ(d->DPParticipante()->NomeParticipante, "Bia");
    // Compared as currency, the type the builder reads, so no floating-point rounding enters.
    EXPECT_EQ(d->PercentualParticipacao, rt::Currency::FromDouble(39.5));
}

// Reads the parts of a client that the case table leaves out, first from a full row and then from
// one with Nulls.
TEST_F(ConsultasTest, ObjetoDoClientePreenchido) {
    auto pedido = Pedido(K::ConsultaCliente, "Código", "Igual", "15", false);
    auto col = Obter(K::ConsultaCliente, pedido);
    ASSERT_NE(col, nullptr);
    ASSERT_EQ(col->Count(), 1);
    auto c = col->ItemAs<cDPCliente>(rt::Variant("1"));
    EXPECT_EQ(c->DPPessoa()->RazaoSocial, "Mercado Silva");
    EXPECT_EQ(c->DPPessoa()->NomeFantasia, "Silva");
    EXPECT_EQ(c->DPPessoa()->Bairro, "Centro");
    // The city sits one object below the person, with the state from column uf beside it.
    EXPECT_EQ(c->DPPessoa()->DPCidade()->Descricao, "Curitiba");
    EXPECT_EQ(c->DPPessoa()->DPCidade()->Estado, "PR");

    // The variable is reused for client 16, the row whose optional columns are Null.
    pedido = Pedido(K::ConsultaCliente, "Código", "Igual", "16", false);
    c = Obter(K::ConsultaCliente, pedido)->ItemAs<cDPCliente>(rt::Variant("1"));
    EXPECT_EQ(c->DPPessoa()->Bairro, "");  // a Null text reads empty
}

// Kinds that the registration lookup leaves unanswered: ConsultaEstado has no entry, and the other
// seven have one without a registration builder. Either way the answer is null before any SQL.
TEST_F(ConsultasTest, TiposSemRespostaNaoConsultam) {
    for (K kind : {K::ConsultaConveniado, K::ConsultaPortador, K::ConsultaObservacao, K::ConsultaNota, K::ConsultaValor,
                   K::ConsultaCentroCusto, K::ConsultaEstado, K::ConsultaFuncionario}) {
        // Their tables need not even exist: no statement is sent.
        auto pedido = Pedido(kind, "Código", "Igual", "1", false);
        // The kind's number is printed on failure, since the loop would not tell which one broke.
        EXPECT_EQ(Obter(kind, pedido), nullptr) << static_cast<int>(kind);
    }
    // No box was opened: an unanswered kind is silent, unlike the refused requests of the next
    // test.
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Each request breaks one rule and must end in null with a report on screen.
TEST_F(ConsultasTest, RotuloOuCriterioDesconhecidoRecusado) {
    struct Caso {
        const char* campo;
        const char* criterio;
        const char* filtro;
    };
    // The first gives a column name where a label is expected, the second a criterion that is no
    // known word, the third a value that is not a number for a numeric field. In each, the other
    // two parts do no harm to the check: the first bad part is what stops the search.
    for (auto c : {Caso{"razao_social", "Contém", "x"}, Caso{"Código", "Contém' OR 1=1 --", "x"},
                   Caso{"Código", "Igual", "1 OR 1=1"}}) {
        // The report opens an input box, so its reply has to be queued before the lookup runs;
        // otherwise the box would come unannounced.
        caixas->ExpectInputBox("");
        auto pedido = Pedido(K::ConsultaCliente, c.campo, c.criterio, c.filtro, false);
        EXPECT_EQ(Obter(K::ConsultaCliente, pedido), nullptr) << c.campo << " " << c.criterio;
        // The title proves that the failure was reported to the user and not just swallowed.
        EXPECT_EQ(caixas->LastBox().title, "Suporte Técnico");
    }
    // A label that exists nowhere, this time with a text search, to look at the wording of the
    // report.
    caixas->ExpectInputBox("");
    auto pedido = Pedido(K::ConsultaCliente, "Cidade dos clientes", "Igual", "x", true);
    EXPECT_EQ(Obter(K::ConsultaCliente, pedido), nullptr);
    // The prompt names the inner guard of the lookup, so the error is placed at the query step and
    // not at the building of objects.
    EXPECT_NE(caixas->LastBox().prompt.find("cMapConsultaCadastros - ObterRegistros"), std::string::npos);
}

// Puts the same searches to the financial lookup that the registration one would narrow, and tells
// its three outcomes apart: items, an empty Collection and null.
TEST_F(ConsultasTest, FinanceiroSemFiltroDeAtivosESemOrdem) {
    // One request object serves all the calls; the lambda overwrites its five fields each time, so
    // nothing is left from the call before.
    auto f = std::make_shared<cDPConsultasFinanceiro>();
    auto pede = [&](K kind, const char* campo, const char* criterio, const char* filtro, bool texto) {
        f->Consulta = kind;
        f->Campo = campo;
        f->Criterio = criterio;
        f->Filtro = filtro;
        f->TipoString = texto;
        // The parameter doubles as the variable that the by-reference argument needs.
        return engine.ObterCadastrosFinanceiro(kind, f);
    };
    auto col = pede(K::ConsultaCliente, "Razão Social", "Contém", "silva", true);
    ASSERT_NE(col, nullptr);
    // Clients 15, 16 and 17; the registration lookup would stop at two.
    EXPECT_EQ(col->Count(), 3);  // the inactive client too
    col = pede(K::ConsultaCliente, "Razão Social", "Contém", "", true);
    ASSERT_NE(col, nullptr);
    // An empty value drops the filter, so all four clients come, 18 included.
    EXPECT_EQ(col->Count(), 4);
    col = pede(K::ConsultaGrupoProduto, "Nome", "Igual", "nada", true);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->Count(), 0);  // nothing matched: empty, no message
    // Client groups have no financial builder, so this is null and not an empty Collection.
    EXPECT_EQ(pede(K::ConsultaGrupoCliente, "Código", "Igual", "1", false), nullptr);
    // Covers all the calls above: neither finding nothing nor asking for an unanswered kind opens
    // a box.
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Checks values that need conversion on the way in: a document number, dates and a Double.
TEST_F(ConsultasTest, ObjetosDeVendedorMetaEContaPreenchidos) {
    auto pedido = Pedido(K::ConsultaVendedor, "Código", "Igual", "1", false);
    auto col = Obter(K::ConsultaVendedor, pedido);
    ASSERT_NE(col, nullptr);
    ASSERT_EQ(col->Count(), 1);
    EXPECT_EQ(col->ItemAs<cDPFuncionario>(rt::Variant("1"))->DPPessoa()->CNPJ(), "111.222.333-44");  // cpf, shown masked

    // A search greater than 0 takes both goals and orders them by id, which fixes January at key
    // "1" and February at key "2".
    pedido = Pedido(K::ConsultaMetaVendas, "Identificador", "Maior", "0", false);
    col = Obter(K::ConsultaMetaVendas, pedido);
    ASSERT_NE(col, nullptr);
    ASSERT_EQ(col->Count(), 2);
    auto meta = col->ItemAs<cDPMetaVendas>(rt::Variant("1"));
    // Compared as dates, so the stored text '2026-01-01' must have been converted and not merely
    // copied.
    EXPECT_EQ(meta->DataInicio, rt::DateSerial(2026, 1, 1));
    EXPECT_EQ(meta->DataEncerramento, rt::DateSerial(2026, 1, 31));
    EXPECT_DOUBLE_EQ(meta->Meta, 1500.5);
    meta = col->ItemAs<cDPMetaVendas>(rt::Variant("2"));  // Nulls: no dates, no value
    // A Null date gives the same value as a default-built Date, which is how callers recognise a
    // missing one.
    EXPECT_EQ(meta->DataInicio, rt::Date());
    EXPECT_DOUBLE_EQ(meta->Meta, 0);
}

// The financial lookups: the kind's table with no active-only rule and no
// order, one builder of their own per kind.
struct CasoFinanceiro {
    K kind;
    const char* campo;
    const char* criterio;
    const char* filtro;
    bool texto;
    // Code and name of each item, with commas between; "<nothing>" stands for a null answer. There
    // is no inactive flag in the case, as this lookup has no such choice.
    const char* itens;
};

// Uses the same rows as the registration cases but sends them through the other request type and
// writes the items in its own way.
class ConsultaFinanceiraPorTipo : public ConsultasTest, public ::testing::WithParamInterface<CasoFinanceiro> {
protected:
    // The case's financial lookup, its items as Itens writes them.
    std::string Consulta() {
        const auto& c = GetParam();
        auto f = std::make_shared<cDPConsultasFinanceiro>();
        f->Consulta = c.kind;
        f->Campo = c.campo;
        f->Criterio = c.criterio;
        f->Filtro = c.filtro;
        f->TipoString = c.texto;
        // GetParam gives a const case, while the lookup wants a kind it may refer to without
        // const, hence the copy.
        K kind = c.kind;
        return Itens(engine.ObterCadastrosFinanceiro(kind, f));
    }
    // Finds the branch by the object's real type and not by the kind, so the expected text also
    // proves which class the builder made. An account, for instance, has to arrive as
    // cDPObjetoGenerico here and not as cDPPlanoConta, which would give "?".
    static std::string Itens(const std::shared_ptr<rt::Collection>& col) {
        if (!col) return "<nothing>";
        std::string r;
        for (int32_t i = 1; i <= col->Count(); ++i) {
            const rt::Variant& v = col->Item(rt::Variant(std::to_string(i)));
            std::string c;
            // The casts are tried in turn and the first that fits writes the text. The supplier
            // branch adds "/cnpj" only for the one carrier number in the data, so that single case
            // checks the tax number while the other suppliers keep the short form.
            if (auto x = std::dynamic_pointer_cast<cDPCliente>(v.AsObject<rt::Object>()))
                c = std::to_string(x->Codigo) + " " + x->DPPessoa()->RazaoSocial + "/" + x->DPPessoa()->NomeFantasia;
            else if (auto x = std::dynamic_pointer_cast<cDPFuncionario>(v.AsObject<rt::Object>()))
                c = std::to_string(x->Codigo) + " " + x->DPPessoa()->NomeFantasia;
            else if (auto x = std::dynamic_pointer_cast<cDPCidades>(v.AsObject<rt::Object>()))
                c = std::to_string(x->Codigo) + " " + x->Descricao;
            else if (auto x = std::dynamic_pointer_cast<cDPCadastroRegiao>(v.AsObject<rt::Object>()))
                c = std::to_string(x->Codigo) + " " + x->Descricao;
            else if (auto x = std::dynamic_pointer_cast<cDPTipoDocumento>(v.AsObject<rt::Object>()))
                c = std::to_string(x->Codigo) + " " + x->Descricao();
            else if (auto x = std::dynamic_pointer_cast<cDPConveniado>(v.AsObject<rt::Object>()))
                c = std::to_string(x->IDEmpConveniada) + " " + x->NomeEmpConveniada;
            else if (auto x = std::dynamic_pointer_cast<cDPPortador>(v.AsObject<rt::Object>()))
                c = std::to_string(x->Codigo) + " " + x->NomeBanco;
            else if (auto x = std::dynamic_pointer_cast<cDPDescricao>(v.AsObject<rt::Object>()))
                c = std::to_string(x->Codigo) + " " + x->Descricao;
            else if (auto x = std::dynamic_pointer_cast<cDPUsuario>(v.AsObject<rt::Object>()))
                c = std::to_string(x->Codigo) + " " + x->Nome;
            else if (auto x = std::dynamic_pointer_cast<cDPfornecedor>(v.AsObject<rt::Object>()))
                c = std::to_string(x->Codigo) + " " + x->DPPessoa()->RazaoSocial + "/" +
                    x->DPPessoa()->NomeFantasia + (x->DPPessoa()->CNPJ() == "99.888.777/0001-66" ? "/cnpj" : "");
            else if (auto x = std::dynamic_pointer_cast<cDPObjetoGenerico>(v.AsObject<rt::Object>()))
                c = x->Codigo + " " + x->Descricao;
            else if (auto x = std::dynamic_pointer_cast<cDPGrupo>(v.AsObject<rt::Object>()))
                c = x->Codigo + " " + x->Nome;
            else
                c = "?";
            // Same separator rule as Codigos, so both case tables are written alike.
            r += (r.empty() ? "" : ",") + c;
        }
        return r;
    }
};

// Runs each case against one store's data. The empty box list is checked for the "<nothing>" cases
// too, which must be silent.
TEST_P(ConsultaFinanceiraPorTipo, TabelaRotuloEObjeto) {
    EXPECT_EQ(Consulta(), GetParam().itens);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Another store of the database holds the same titles under the same
// numbers: the lookups over the titles answer the logged-in store's, the
// others read registrations the stores share, as they were.
TEST_P(ConsultaFinanceiraPorTipo, OutraLojaComOsMesmosTitulos) {
    // Copies the titles before the search, so each of them now exists twice. Without the store
    // condition invoice 1234 would give four items instead of two, and the observation and amount
    // cases would double as well.
    CopiaParaOutraLoja({"duplicata_receber"});
    EXPECT_EQ(Consulta(), GetParam().itens);
}

// Inactive rows appear with no flag set: client 17, supplier 11, region 3. Order is left to the
// table, so groups matching "d" come as 2 then 10, unlike a sort by name. The amount case finds
// 150.25 as the only title above 100 and shows it as "150,25", with code 0 because that object has
// none. Account 7 gives 11103 and not the other company's 91103. The last three cases expect null:
// two kinds have no financial builder and ConsultaEstado has no entry.
INSTANTIATE_TEST_SUITE_P(
    Tipos, ConsultaFinanceiraPorTipo,
    ::testing::Values(
        CasoFinanceiro{K::ConsultaCliente, "Código", "Igual", "17", false, "17 Silva Inativo/Velho"},
        CasoFinanceiro{K::ConsultaVendedor, "Nome", "Contém", "ana", true, "1 Ana Souza,2 Bruno Ana"},
        CasoFinanceiro{K::ConsultaFuncionario, "Código", "Igual", "2", false, "2 Bruno Ana"},
        CasoFinanceiro{K::ConsultaCidade, "Cidade", "Igual", "castro", true, "13 Castro"},
        CasoFinanceiro{K::ConsultaRegiao, "Código", "Igual", "3", false, "3 Nordeste"},
        CasoFinanceiro{K::ConsultaDocumento, "Descrição", "Inicia", "bol", true, "3 BOLETO"},
        CasoFinanceiro{K::ConsultaConveniado, "nome", "Contém", "hospital", true, "8 Hospital Central"},
        CasoFinanceiro{K::ConsultaConveniado, "Código", "Igual", "7", false, "7 Prefeitura"},
        CasoFinanceiro{K::ConsultaPortador, "nome", "Inicia", "banco", true, "2 BANCO DO SUL"},
        CasoFinanceiro{K::ConsultaPortador, "Código", "Menor", "2", false, "1 CAIXA DA LOJA"},
        // once per title, in any case
        CasoFinanceiro{K::ConsultaObservacao, "Descrição", "Contém", "ENTREGA", true,
                       "0 Entrega parcial,0 entrega final"},
        CasoFinanceiro{K::ConsultaNota, "Descrição", "Igual", "1234", false, "1234 Mercado Silva,1234 Mercado Silva"},
        CasoFinanceiro{K::ConsultaValor, "Descrição", "Maior", "100", false, "0 150,25"},  // the amount as text
        CasoFinanceiro{K::ConsultaUsuario, "nome", "Igual", "bruno", true, "2 BRUNO"},  // inactive users too
        CasoFinanceiro{K::ConsultaFornecedor, "Razão Social", "Termina", "atacado", true, "11 Beta Atacado/Beta"},
        CasoFinanceiro{K::ConsultaCentroCusto, "Descrição", "Contém", "", true, "1 Administrativo,2 Vendas"},
        CasoFinanceiro{K::ConsultaContaContabil, "Código", "Igual", "7", false, "11103 Caixa antigo"},  // reads conta
        CasoFinanceiro{K::ConsultaGrupoProduto, "Nome", "Contém", "d", true, "2 Dois,10 Dez"},
        CasoFinanceiro{K::ConsultaTransportadora, "Nome Fantasia", "Igual", "lenta", true, "2 Lenta Cargas/Lenta"},
        CasoFinanceiro{K::ConsultaTransportadora, "Código", "Igual", "1", false,
                       "1 Transportes Rápido/Rápido/cnpj"},
        // kinds outside the financial table: Nothing, no query
        CasoFinanceiro{K::ConsultaGrupoCliente, "Código", "Igual", "1", false, "<nothing>"},
        CasoFinanceiro{K::ConsultaMarca, "Código", "Igual", "1", false, "<nothing>"},
        CasoFinanceiro{K::ConsultaEstado, "", "", "", false, "<nothing>"}));

} // namespace
