#pragma once
// The billing-form lookup (button panel: Pesquisar, Novo, Alterar, Limpar,
// Sair; F1 search, F2 new, F3 edit, F4 clearing, F5 close). The opener's
// object names the direction listed (EntradaSaida); new and edit open the
// billing-form screen, always modal; opened for maintenance (bolCadastro),
// Enter in the grid edits the row instead of closing.

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlConsultaFormaFat;
class cDPFormaFaturamento;

class consulta_faturamento : public cTelaConsultaFamilia {
public:
    consulta_faturamento();
    ~consulta_faturamento() override;

    // In: the opener's object (its EntradaSaida filters the search); out:
    // the object of the row left with.
    std::shared_ptr<cDPFormaFaturamento> cDPFormaFat;
    bool bolCadastro = false;

    ui::CommandButton btnPesquisar{this, "btnPesquisar", ugbPainel};
    ui::CommandButton btnNovo{this, "btnNovo", ugbPainel};
    ui::CommandButton USButton4{this, "USButton4", ugbPainel};
    ui::CommandButton btnLimpar{this, "btnLimpar", ugbPainel};
    ui::CommandButton btnSair{this, "btnSair", ugbPainel};

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;
    void ChamaTelaNovo(const std::string& codigo, uint8_t modal) override;
    bool EditaNoDuploClique() const override { return true; }
    void EnterNaGrade() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    std::unique_ptr<cCtrlConsultaFormaFat> ctrl_;
};
