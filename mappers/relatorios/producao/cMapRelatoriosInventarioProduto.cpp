#include <mappers/relatorios/producao/cMapRelatoriosInventarioProduto.h>

#include <mappers/frame/Campos.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/dtoDetInventario.h>
#include <domain/estoque/dtoInventarioItens.h>
#include <domain/estoque/dtoInventarioProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <cstdio>
#include <vector>

COM_REGISTER_CLASS(cMapRelatoriosInventarioProduto, "Jarnel.cMapRelatoriosInventarioProduto");

namespace {

// The product columns a caller's condition may compare (the query's PD).
const std::vector<std::string> kColunasProduto = {
    "PD.codigo", "PD.subcodigo",          "PD.descricao", "PD.industria_revenda", "PD.aliquota_estadual", "PD.unidade",
    "PD.marca",  "PD.codificacao_fiscal", "PD.inativo",   "PD.servico_produto",   "PD.codigo_grupo"};

std::string DescricaoDoTipo(const std::string& tipo) {
    if (tipo == "R") return "REVENDA";
    if (tipo == "I") return "INDUSTRIALIZADO";
    if (tipo == "P") return "PATRIMÔNIO/IMOBILIZADO";
    if (tipo == "C") return "CONSUMO PRÓPRIO";
    return {};
}

std::string DescricaoDaSituacao(int32_t situacao) {
    switch (situacao) {
        case 1:
            return "ABERTO ";
        case 2:
            return "ENCERRADO ";
        case 3:
            return "ENCERRAMENTO ANTIGO ";
        default:
            return {};
    }
}

std::string DataCurta(const rt::Date& data) {
    if (data.IsZero()) return {};
    char s[16];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", rt::Day(data), rt::Month(data), rt::Year(data));
    return s;
}

rt::Currency QuatroCasas(double valor) {
    return rt::Currency::FromDouble(rt::RoundHalfAway(valor, 4));
}

}  // namespace

cMapRelatoriosInventarioProduto::cMapRelatoriosInventarioProduto()
    : cMapeador("cMapRelatoriosInventarioProduto", Nivel::Nenhum) {}

void cMapRelatoriosInventarioProduto::Balde::Soma(double valorTotal, double qtd, double valorUnitario) {
    total += QuatroCasas(valorTotal);
    quantidade += QuatroCasas(qtd);
    unitario += QuatroCasas(valorUnitario);
}

std::string cMapRelatoriosInventarioProduto::ObtemSqlTipoIndustriaRevenda() const {
    // A type never set and an empty type are one group (the empty one).
    return "SELECT DISTINCT COALESCE(industria_revenda, '') AS industria_revenda FROM produto";
}

std::string cMapRelatoriosInventarioProduto::ObtemSqlInventario(
    const std::string& tipo, int32_t empresa, uint8_t chk_bloqueado, const std::string& cdbo_aliquota,
    uint8_t chk_por_aliquota, uint8_t chk_consumo, bool porCodigo, uint8_t g_sub_codigos, const std::string& mes,
    const std::string& ano, uint8_t chk_quantidades_zeradas,
    const std::shared_ptr<cCondicao>& classificacaoFiscal) const {
    std::string sql =
        "SELECT PD.codigo AS codigoprod, PD.industria_revenda, PD.descricao, PD.aliquota_estadual, PD.unidade, "
        "PD.marca, PD.codificacao_fiscal, INV.situacao, GP.*, TII.quantidade, TII.preco_de_custo, "
        "TII.preco_custo_medio, TII.preco_compra FROM produto PD "
        "INNER JOIN tb_inventario INV ON INV.fk_empresa = " +
        std::to_string(empresa) + " AND EXTRACT(MONTH FROM INV.data_inventario) = " + cUtlGeral::TextoCitado(mes) +
        " AND EXTRACT(YEAR FROM INV.data_inventario) = " + cUtlGeral::TextoCitado(ano) +
        " INNER JOIN tb_item_inventario TII ON TII.fk_inventario = INV.pk_inventario AND TII.fk_empresa = "
        "INV.fk_empresa AND TII.fk_produto = PD.codigo INNER JOIN grupo GP ON GP.codigo = PD.codigo_grupo WHERE ";
    if (chk_quantidades_zeradas != 1) sql += "TII.quantidade > 0 AND ";
    sql += "COALESCE(PD.industria_revenda, '') = " + cUtlGeral::TextoCitado(tipo);
    // Services are never part of the book.
    sql += " AND PD.codigo > '0' AND COALESCE(PD.servico_produto, '') <> 'Serviço'";
    sql += chk_bloqueado == 1 ? " AND PD.inativo >= 0" : " AND PD.inativo = 0";
    // The tax code is a number: none chosen restricts nothing, and a text
    // that is no number is refused (reported) instead of failing at the
    // database.
    if (chk_por_aliquota == 1 && !rt::Trim(cdbo_aliquota).empty())
        sql += " AND PD.aliquota_estadual = " + relatorios::Inteiro(cdbo_aliquota);
    if (chk_consumo == 0) sql += " AND COALESCE(PD.industria_revenda, '') <> 'C'";
    if (classificacaoFiscal && !classificacaoFiscal->Vazia()) sql += " AND (" + classificacaoFiscal->Sql() + ")";
    if (porCodigo)
        sql += g_sub_codigos != 0 ? " ORDER BY PD.codigo" : " ORDER BY PD.subcodigo";
    else
        sql += " ORDER BY PD.descricao";
    return sql;
}

void cMapRelatoriosInventarioProduto::AcumularTotais(int32_t aliquota, const std::string& tipo, uint8_t chk_consumo,
                                                     double quantidade, double valorUnitario, double valorTotal) {
    if (aliquota == 1 || aliquota == 3)
        isento_.Soma(valorTotal, quantidade, valorUnitario);
    else if (aliquota == 2)
        substituicao_.Soma(valorTotal, quantidade, valorUnitario);
    else if (aliquota >= 4)
        tributado_.Soma(valorTotal, quantidade, valorUnitario);
    if (tipo == "P") imobilizado_.Soma(valorTotal, quantidade, valorUnitario);
    if (tipo == "C" && chk_consumo == 1) consumo_.Soma(valorTotal, quantidade, valorUnitario);
    geral_.Soma(valorTotal, quantidade, valorUnitario);
}

std::shared_ptr<dtoInventarioProduto> cMapRelatoriosInventarioProduto::ObterRelatorioInventarioProduto(
    std::shared_ptr<cDPEmpresas>& DPEmpresa, uint8_t& chk_bloqueado, std::string& cdbo_aliquota,
    uint8_t& chk_por_aliquota, rt::Date& msk_data, uint8_t& chk_consumo, uint8_t& opt_numerica, uint8_t& opt_alfabetica,
    uint8_t& opt_custo, uint8_t& opt_custo_medio, uint8_t& opt_precocompra, uint8_t& g_sub_codigos,
    std::string& mesEscolhido, std::string& txt_ano, uint8_t& chk_quantidades_zeradas,
    std::shared_ptr<cCondicao>& classificacaoFiscal) {
    return Protege(
        "ObterRelatorioInventarioProduto", std::shared_ptr<dtoInventarioProduto>(),
        [&]() -> std::shared_ptr<dtoInventarioProduto> {
            const int32_t empresa = prop::Definido(DPEmpresa).Codigo;
            if (classificacaoFiscal) ExigeColunasProprias(*classificacaoFiscal, {}, kColunasProduto);
            isento_ = substituicao_ = tributado_ = imobilizado_ = consumo_ = geral_ = Balde{};

            auto rs = Consulta(ObtemSqlTipoIndustriaRevenda());
            if (!rs) return nullptr;
            auto tipos = rs->Clone();
            rs->Close();

            auto resultado = std::make_shared<dtoInventarioProduto>();
            int32_t grupos = 0;
            for (; !tipos->Eof(); tipos->MoveNext()) {
                const std::string tipo = campo::Texto(*tipos, "industria_revenda");
                auto grupo = std::make_shared<dtoDetInventario>();
                grupo->tipo = DescricaoDoTipo(tipo).empty() ? std::string() : tipo;
                grupo->DescricaoTipo = DescricaoDoTipo(tipo);

                auto itens = Consulta(ObtemSqlInventario(tipo, empresa, chk_bloqueado, cdbo_aliquota, chk_por_aliquota,
                                                         chk_consumo, opt_numerica != 0, g_sub_codigos, mesEscolhido,
                                                         txt_ano, chk_quantidades_zeradas, classificacaoFiscal));
                if (!itens) return nullptr;
                int32_t i = 0;
                for (; !itens->Eof(); itens->MoveNext()) {
                    auto item = std::make_shared<dtoInventarioItens>();
                    item->Classificacao = campo::Texto(*itens, "codificacao_fiscal");
                    item->Codigo = campo::Texto(*itens, "codigoprod");
                    item->Descricao = campo::Texto(*itens, "descricao");
                    item->Quantidade = campo::Duplo(*itens, "quantidade");
                    item->Unidade = campo::Texto(*itens, "unidade");
                    if (opt_custo != 0)
                        item->ValorUnitario = campo::Duplo(*itens, "preco_de_custo");
                    else if (opt_custo_medio != 0)
                        item->ValorUnitario = campo::Duplo(*itens, "preco_custo_medio");
                    else if (opt_precocompra != 0)
                        item->ValorUnitario = campo::Duplo(*itens, "preco_compra");
                    item->ValorTotal = item->ValorUnitario * item->Quantidade;
                    grupo->Itens()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++i)));
                    if (resultado->Situacao.empty())
                        resultado->Situacao = DescricaoDaSituacao(campo::Longo(*itens, "situacao"));
                    AcumularTotais(campo::Longo(*itens, "aliquota_estadual"), tipo, chk_consumo, item->Quantidade,
                                   item->ValorUnitario, item->ValorTotal);
                }
                itens->Close();
                if (i > 0)
                    resultado->Itens()->Add(rt::Variant(rt::ObjectPtr(grupo)), rt::Variant(std::to_string(++grupos)));
            }
            tipos->Close();

            resultado->DataEmissao = DataCurta(msk_data);
            auto publica = [](const Balde& b, double& total, double& quantidade, double& unitario) {
                total = b.total.ToDouble();
                quantidade = b.quantidade.ToDouble();
                unitario = b.unitario.ToDouble();
            };
            publica(isento_, resultado->TotalIsento, resultado->QuantidadeIsenta, resultado->TotalUnitIsento);
            publica(substituicao_, resultado->TotalSubstituicao, resultado->QuantidadeSubstituicao,
                    resultado->TotalUnitSubstituicao);
            publica(tributado_, resultado->TotalTributado, resultado->QuantidadeTributado,
                    resultado->TotalUnitTributado);
            publica(imobilizado_, resultado->TotalImobilizado, resultado->QuantidadeImobilizado,
                    resultado->TotalUnitImobilizado);
            if (chk_consumo == 1)
                publica(consumo_, resultado->TotalConsumo, resultado->QuantidadeConsumo, resultado->TotalUnitConsumo);
            publica(geral_, resultado->TotalGeral, resultado->QuantidadeGeral, resultado->TotalUnitGeral);
            resultado->Empresa(DPEmpresa);
            return resultado;
        });
}
