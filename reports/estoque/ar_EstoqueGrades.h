#pragma once
// The stock by size-and-colour grid ("POSIÇÃO DE ESTOQUE POR GRADE"): the
// company block and the filter summary, then either, grid by grid, one line
// per product, colour and size (synthetic), or one block per product with
// its total and its colour-and-size lines (analytic). Either form may show
// the product's reference and a wholesale or retail price.
//
// The line layouts are one family of twelve members, each this file's
// ar_SubRelGradeDetItens under the member's name (MembroGrade chooses it by
// form, price kind and reference); the analytic members place a fresh
// colour-and-size list (ar_SubRelGradeDadosDetCores, with or without the
// value column) under each product.

#include <reports/cLayoutQuantidade.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPDetGrade;
class cDPEstoqueGrade;

class ar_EstoqueGrades : public cLayoutQuantidade {
public:
    ar_EstoqueGrades();
    std::shared_ptr<cDPEstoqueGrade> DPEstoqueGrade;
    std::string strFiltros;
    uint8_t byReferencia = 0;
    std::string strMostraPreco;
    uint8_t chkAnalitico = 0;
    // A grid's lines or the analytic products stopped coming: the pages
    // are not the report.
    bool LeituraInterrompida() const noexcept { return interrompida_; }

private:
    void DataInitialize() override;
    void ReportStart() override;
    void ReportEnd() override;
    void Terminate() override;
    bool interrompida_ = false;
};

// The grids of the synthetic form.
class ar_SubRelGrades : public cLayoutQuantidade {
public:
    ar_SubRelGrades();
    std::shared_ptr<rt::Collection> ColGrades;  // cDPDetGrade
    uint8_t byReferencia = 0;
    std::string strMostraPreco;
    bool Interrompida() const noexcept { return interrompida_; }

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    void Terminate() override;
    // Whether the grid printed last streamed its lines and they stopped coming.
    bool CortadaAGradeAnterior();
    CursorChaveado cursor_;
    std::shared_ptr<LinhasRelatorio> linhas_;  // the grid printing, when it streams
    bool interrompida_ = false;
};

// One grid of the synthetic form: its category and description over its lines.
class ar_SubRelDetGrades : public cLayoutQuantidade {
public:
    ar_SubRelDetGrades();
    std::shared_ptr<cDPDetGrade> DPDetGrade;
    std::shared_ptr<LinhasRelatorio> linhas;  // its lines, when they stream
    uint8_t byReferencia = 0;
    std::string strMostraPreco;

private:
    void DataInitialize() override;
    void Terminate() override;
};

// The products of the analytic form.
class ar_SubRelDetGradesAnalitico : public cLayoutQuantidade {
public:
    ar_SubRelDetGradesAnalitico();
    std::shared_ptr<rt::Collection> colItens;  // cDPGradeDadosDetCores
    std::shared_ptr<LinhasRelatorio> linhas;   // instead of colItens, when the products stream
    uint8_t byReferencia = 0;
    std::string strMostraPreco;

private:
    void DataInitialize() override;
    void Terminate() override;
};

// A member of the line family, by name.
class ar_SubRelGradeDetItens : public cLayoutQuantidade {
public:
    explicit ar_SubRelGradeDetItens(const std::string& membro);
    std::shared_ptr<rt::Collection> colItens;
    std::shared_ptr<LinhasRelatorio> linhas;  // instead of colItens, when the lines stream

    // The member for the form, the price kind ("VAR", "ATAC", other) and the
    // reference switch.
    static std::string MembroGrade(bool analitico, const std::string& strMostraPreco, uint8_t byReferencia);

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;
    CursorChaveado cursor_;
    int membro_ = 0;
};

// The colour-and-size lines of one product, with the value column or not.
class ar_SubRelGradeDadosDetCores : public cLayoutQuantidade {
public:
    explicit ar_SubRelGradeDadosDetCores(bool comPreco);
    std::shared_ptr<rt::Collection> colItens;  // cDPGradeDadosDetCoresItens

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
    bool comPreco_;
};
