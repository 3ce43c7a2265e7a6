#pragma once
// The inventory book of a month: the products counted in the company's
// inventory of that month, one group per product type, and the totals by
// tax situation, fixed assets, own consumption and overall. Only reads; no
// level of its own on the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosInventarioProduto.h>

#include <rt/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

class dtoDetInventario;
class dtoInventarioItens;

class cMapRelatoriosInventarioProduto : public cMapeador, public cIMapRelatoriosInventarioProduto {
public:
    cMapRelatoriosInventarioProduto();

    // Every call builds its book from totals at 0. classificacaoFiscal may
    // compare only the product's own columns (PD.<column>); a condition on
    // anything else is refused (reported) and the call gives nothing.
    // emLinhas: the book whose items stream as it prints: the kinds that
    // have items (each asked once for its first, which also gives the
    // situation), each kind's items read from a cursor of their own when the
    // layout comes to them, one kind's at a time; the totals are the sums of
    // the items handed so far, complete once the last kind printed.
    std::shared_ptr<dtoInventarioProduto> ObterRelatorioInventarioProduto(
        std::shared_ptr<cDPEmpresas>& DPEmpresa, uint8_t& chk_bloqueado, std::string& cdbo_aliquota,
        uint8_t& chk_por_aliquota, rt::Date& msk_data, uint8_t& chk_consumo, uint8_t& opt_numerica,
        uint8_t& opt_alfabetica, uint8_t& opt_custo, uint8_t& opt_custo_medio, uint8_t& opt_precocompra,
        uint8_t& g_sub_codigos, std::string& mesEscolhido, std::string& txt_ano, uint8_t& chk_quantidades_zeradas,
        std::shared_ptr<cCondicao>& classificacaoFiscal, bool emLinhas = false) override;

private:
    // A total value, quantity and sum of unit values, each kept at four
    // decimals.
    struct Balde {
        rt::Currency total, quantidade, unitario;
        void Soma(double valorTotal, double qtd, double valorUnitario);
    };
    // The book's totals: by tax situation, fixed assets, own consumption
    // and overall.
    struct Totais {
        Balde isento, substituicao, tributado, imobilizado, consumo, geral;
        void Soma(int32_t aliquota, const std::string& tipo, uint8_t chk_consumo, double quantidade,
                  double valorUnitario, double valorTotal);
        // Into the book's fields; the own consumption only when asked for.
        void Publica(dtoInventarioProduto& livro, uint8_t chk_consumo) const;
    };
    static std::shared_ptr<dtoDetInventario> NovoTipo(const std::string& tipo);
    // An item of the inventory statement's row, at the cost price chosen.
    static std::shared_ptr<dtoInventarioItens> ItemDaLinha(ado::Recordset& linha, uint8_t opt_custo,
                                                           uint8_t opt_custo_medio, uint8_t opt_precocompra);

    std::string ObtemSqlTipoIndustriaRevenda() const;
    std::string ObtemSqlInventario(const std::string& tipo, int32_t empresa, uint8_t chk_bloqueado,
                                   const std::string& cdbo_aliquota, uint8_t chk_por_aliquota, uint8_t chk_consumo,
                                   bool porCodigo, uint8_t g_sub_codigos, const std::string& mes,
                                   const std::string& ano, uint8_t chk_quantidades_zeradas,
                                   const std::shared_ptr<cCondicao>& classificacaoFiscal) const;
};
