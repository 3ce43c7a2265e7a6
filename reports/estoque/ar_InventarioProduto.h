#pragma once
// The inventory book: a closed stock inventory printed as a registration
// book. A boxed heading with the company and the inventory date, the items
// grouped by kind, and the totals by tax class, with or without the
// own-consumption row.
//
// The pages are numbered from 3 ("Página 3" on the first), as the book is
// bound after its two opening pages.
//
// ar_InventarioProduto holds the kinds (ar_SubRelInventarioTipos); each
// kind is a fresh ar_SubRelDetInventarioTipos with, when it has items, a
// fresh item list (ar_SubRelInventarioItens); the totals follow the last
// kind (ar_SubRelInventarioRodapeComConsumo or ...SemConsumo). A kind's
// items are its collection, or the rows that stream from the mapper (the
// kind's linhas), walked once and none kept.

#include <reports/cLayoutQuantidade.h>

#include <cstdint>
#include <memory>
#include <string>

class dtoInventarioProduto;

class ar_InventarioProduto : public cLayoutQuantidade {
public:
    ar_InventarioProduto();
    std::shared_ptr<::dtoInventarioProduto> dtoInventario;

private:
    void DataInitialize() override;
    void ReportStart() override;
    void Format(rpt::Section& secao) override;
    void Terminate() override;
    void MontaCabecalhoInventario();
    int16_t pagina_ = 2;
};

class ar_SubRelInventarioTipos : public cLayoutQuantidade {
public:
    ar_SubRelInventarioTipos();
    std::shared_ptr<rt::Collection> colItens;  // dtoDetInventario
    std::shared_ptr<::dtoInventarioProduto> dtoInventario;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;
    void MontaRodape();
    CursorChaveado cursor_;
};

class ar_SubRelDetInventarioTipos : public cLayoutQuantidade {
public:
    ar_SubRelDetInventarioTipos();
    std::shared_ptr<rt::Collection> colItens;  // dtoInventarioItens
    std::shared_ptr<LinhasRelatorio> linhas;   // or the items streamed
    std::string DescTipo;

private:
    void DataInitialize() override;
    void Terminate() override;
};

class ar_SubRelInventarioItens : public cLayoutQuantidade {
public:
    ar_SubRelInventarioItens();
    std::shared_ptr<rt::Collection> colItens;  // dtoInventarioItens
    std::shared_ptr<LinhasRelatorio> linhas;   // walked instead when set

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
};

// The totals by tax class; comConsumo adds the own-consumption row. The two
// layouts are this one under their two names.
class ar_SubRelInventarioRodape : public cLayoutQuantidade {
public:
    explicit ar_SubRelInventarioRodape(bool comConsumo);
    std::shared_ptr<::dtoInventarioProduto> dtoInventarioProduto;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override { dtoInventarioProduto.reset(); }
    bool comConsumo_;
    bool impresso_ = false;
};
