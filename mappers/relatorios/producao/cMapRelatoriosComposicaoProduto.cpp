/*
 * Builds the composition sheet of one product as a tree of objects, read stage by stage from
 * composicao_produto. One query gives the stages, and for each of them two more give its cost rows
 * and its component rows, told apart by codigo_custo. The statement builders only make text; the
 * public method runs them, fills the objects and hangs each stage on the result. A query that
 * gives no recordset ends the whole report with null, so the caller gets a full sheet or none.
 */
#include <mappers/relatorios/producao/cMapRelatoriosComposicaoProduto.h>

#include <mappers/frame/Campos.h>
#include <mappers/relatorios/producao/ProducaoComum.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/producao/cDPComposicaoDados.h>
#include <domain/producao/cDPComposicaoProducao.h>
#include <domain/producao/cDPProducaoCustos.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoEtapas.h>
#include <domain/producao/cDPProducaoItens.h>
#include <domain/producao/cDPProducaoProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapRelatoriosComposicaoProduto, "Jarnel.cMapRelatoriosComposicaoProduto");

cMapRelatoriosComposicaoProduto::cMapRelatoriosComposicaoProduto()
    : cMapeador("cMapRelatoriosComposicaoProduto", Nivel::Nenhum) {}

// A stage has a row in composicao_produto for each of its components and costs, and the GROUP BY
// folds the rows that agree in every selected column into one. A stage with 4 components and 2
// costs, all with the same loss and sequence, comes out once. The join on CE.codigo leaves out a
// stage code that has no row in cadastro_etapas.
std::string cMapRelatoriosComposicaoProduto::ObterSQLEtapas(int32_t empresa, const std::string& produto) const {
    return "SELECT CP.codigo_etapa, CP.qtd_maxima_perda, CE.observacoes, CP.sequencia_etapa, CE.descricao "
           "FROM composicao_produto CP, cadastro_etapas CE WHERE CP.empresa = " +
           std::to_string(empresa) + " AND CP.codigo_produto = " + cUtlGeral::TextoCitado(produto) +
           " AND CP.codigo_etapa = CE.codigo GROUP BY CP.codigo_etapa, CP.qtd_maxima_perda, CE.observacoes, "
           "CP.sequencia_etapa, CE.descricao ORDER BY CP.sequencia_etapa";
}

// Each store composes its products: the costs and components of the
// stage's rows of the report's store.
std::string cMapRelatoriosComposicaoProduto::ObterSQLCustos(int32_t empresa, const std::string& produto,
                                                            const std::string& etapa) const {
    // COALESCE makes a Null codigo_custo an empty text, so Null and empty both fail the test.
    // There is no ORDER BY: the costs are numbered in the order the server returns them.
    return "SELECT codigo_custo, descricao_custo, unidade_custo, quantidade_custo, custo_custo "
           "FROM composicao_produto WHERE empresa = " +
           std::to_string(empresa) + " AND codigo_produto = " + cUtlGeral::TextoCitado(produto) +
           " AND codigo_etapa = " + cUtlGeral::TextoCitado(etapa) + " AND COALESCE(codigo_custo, '') <> ''";
}

std::string cMapRelatoriosComposicaoProduto::ObterSQLComponentes(int32_t empresa, const std::string& produto,
                                                                 const std::string& etapa) const {
    // Nothing is selected from cadastro_etapas: the join only demands that the stage be
    // registered, as the stage query already does.
    return "SELECT CP.codigo_composicao, CP.descricao_composicao, CP.unidade_composicao, CP.quantidade_composicao, "
           "CP.qtd_perda, CP.custo_composicao FROM composicao_produto CP INNER JOIN cadastro_etapas CE "
           "ON CE.codigo = CP.codigo_etapa WHERE CP.empresa = " +
           std::to_string(empresa) + " AND CP.codigo_produto = " + cUtlGeral::TextoCitado(produto) +
           " AND CP.codigo_etapa = " + cUtlGeral::TextoCitado(etapa) + " AND CP.codigo_custo = ''";
}

// Runs one query for the stages and two for each stage, so a product of 5 stages takes 11. A
// product without stages still gives a sheet, with its header data and no stages.
std::shared_ptr<cDPComposicaoProducao> cMapRelatoriosComposicaoProduto::ObterRelatorioComposicaoProduto(
    std::shared_ptr<cDPComposicaoDados>& DPComposicao, std::shared_ptr<cDPEmpresas>& DPEmpresas) {
    return Protege(
        "ObterRelatorioComposicaoProduto", std::shared_ptr<cDPComposicaoProducao>(),
        [&]() -> std::shared_ptr<cDPComposicaoProducao> {
            auto& filtro = prop::Definido(DPComposicao);
            auto& empresa = prop::Definido(DPEmpresas);
            auto cabecalho = std::make_shared<cDPProducaoEmpresa>();
            producao::PreencheEmpresa(*cabecalho, empresa);
            // Set after PreencheEmpresa, so that this form of the address is the one that stays.
            cabecalho->EnderecoEmpresa = producao::EnderecoSemEspaco(empresa);
            // Writes into the caller's own filter: after the call its company code is that of the
            // printing company.
            filtro.Empresa()->CodigoEmpresa = empresa.Codigo;

            const std::string produto = std::to_string(filtro.Produto()->CodigoProduto);
            auto rs = Consulta(ObterSQLEtapas(empresa.Codigo, produto));
            if (!rs) return nullptr;
            // The stages are walked on the clone, so rs is closed before each stage starts running
            // queries of its own.
            auto etapas = rs->Clone();
            rs->Close();

            auto resultado = std::make_shared<cDPComposicaoProducao>();
            int32_t n = 0;
            for (; !etapas->Eof(); etapas->MoveNext()) {
                auto etapa = std::make_shared<cDPProducaoEtapas>();
                const std::string codigo = campo::Texto(*etapas, "codigo_etapa");
                // A stage with an empty code is still added and takes a number, but without name,
                // costs or components.
                if (!codigo.empty()) {
                    etapa->NomeEtapa = texto_junto::Juntos({codigo, campo::Texto(*etapas, "descricao")}, "-");
                    etapa->Observacao = campo::Texto(*etapas, "observacoes");
                    etapa->PorcentagemPerdaMax = campo::Duplo(*etapas, "qtd_maxima_perda");

                    auto custos = Consulta(ObterSQLCustos(empresa.Codigo, produto, codigo));
                    // Stages already filled are given up too, since a sheet cut short would look
                    // complete.
                    if (!custos) return nullptr;
                    int32_t c = 0;
                    for (; !custos->Eof(); custos->MoveNext()) {
                        auto custo = std::make_shared<cDPProducaoCustos>();
                        custo->CodigoCusto = producao::Codigo(campo::Texto(*custos, "codigo_custo"));
                        custo->DescricaoCusto = campo::Texto(*custos, "descricao_custo");
                        custo->UnidadeCusto = campo::Texto(*custos, "unidade_custo");
                        custo->QuantidadeCusto = campo::Duplo(*custos, "quantidade_custo");
                        custo->Custo = campo::Duplo(*custos, "custo_custo");
                        // The row only stores the unit cost, so the total is worked out here: a
                        // quantity of 2.5 at 4.00 gives 10.00.
                        custo->CustoTotal = custo->QuantidadeCusto * custo->Custo;
                        // The key is the position as text. The counter is raised before the
                        // conversion, so keys start at "1", and it is declared inside the stage
                        // loop, so they start again in each stage.
                        etapa->CustosProducao()->Add(rt::Variant(rt::ObjectPtr(custo)),
                                                     rt::Variant(std::to_string(++c)));
                    }
                    custos->Close();

                    auto componentes = Consulta(ObterSQLComponentes(empresa.Codigo, produto, codigo));
                    if (!componentes) return nullptr;
                    int32_t i = 0;
                    for (; !componentes->Eof(); componentes->MoveNext()) {
                        auto item = std::make_shared<cDPProducaoItens>();
                        item->CodigoProduto = producao::Codigo(campo::Texto(*componentes, "codigo_composicao"));
                        item->DescricaoProduto = campo::Texto(*componentes, "descricao_composicao");
                        item->Unidade = campo::Texto(*componentes, "unidade_composicao");
                        item->Quantidade = campo::Duplo(*componentes, "quantidade_composicao");
                        item->QuantidadePerda = campo::Duplo(*componentes, "qtd_perda");
                        // The stored cost is taken as it is, without multiplying: 3 units with a
                        // custo_composicao of 12 give 12, not 36.
                        item->TotalCusto = campo::Duplo(*componentes, "custo_composicao");
                        etapa->ItensProducao()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++i)));
                    }
                    componentes->Close();
                }
                resultado->Etapas()->Add(rt::Variant(rt::ObjectPtr(etapa)), rt::Variant(std::to_string(++n)));
            }
            etapas->Close();

            auto dados = resultado->DPComposicaoDados();
            dados->CidadeEmpresa = empresa.NomeCidade;
            dados->DataRelatorio = filtro.DataRelatorio;
            dados->Produto(filtro.Produto());
            dados->Empresa(cabecalho);
            return resultado;
        });
}
