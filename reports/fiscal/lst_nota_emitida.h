#pragma once
// The filter of the issued-invoices listings ("Emissão de Nota Fiscal
// Emitida"): period, document kind, person kind, report kind, destination
// state and the kinds of notes to list. One request and one controller live
// as long as the screen; every "Imprimir" refills the request and hands it
// to the controller, which has the mapper write the row conditions and the
// report display show the layout of the report kind.
//
// A date box that is empty or holds no valid date clears its date in the
// request, so the controller refuses the print ("Informe a data inicial.")
// rather than reprint the previous period. A percentage that is not a
// number is reported and nothing prints.
//
// "Devolvidas" is disabled and unticked for the coupon kinds "Apenas Cupom
// Fiscal" and "Apenas NF-e do Cupom Fiscal" (item data 3 and 4).

#include <reports/cTelaFiltroRelatorio.h>

#include <memory>

class cCtrlListagemNotasSaidas;
class dtoTelaListMovSaidas;

class lst_nota_emitida : public cTelaFiltroRelatorio {
public:
    lst_nota_emitida();
    ~lst_nota_emitida() override;

    ui::Label lblDataInicial{this, "lblDataInicial"};
    ui::Label lblDataFinal{this, "lblDataFinal"};
    ui::Label lblTipoDocumento{this, "lblTipoDocumento"};
    ui::DateBox msk_data_i{this, "msk_data_i"};
    ui::DateBox msk_data_f{this, "msk_data_f"};
    ui::ComboBox cbo_tipodocumento{this, "cbo_tipodocumento"};
    ui::Label lblTipoPessoa{this, "lblTipoPessoa"};
    ui::ComboBox cbo_tipo_cliente{this, "cbo_tipo_cliente"};
    ui::Label lblTipoRelatorio{this, "lblTipoRelatorio"};
    ui::ComboBox cbo_tiporelatorio{this, "cbo_tiporelatorio"};
    ui::Label lblUfDestino{this, "lblUfDestino"};
    ui::ComboBox cbo_dentro_fora_uf{this, "cbo_dentro_fora_uf"};
    ui::Label Label17{this, "Label17"};
    ui::TextBox txt_pocentagem_outorgado{this, "txt_pocentagem_outorgado"};
    // In the order the report header lists them.
    ui::CheckBox chk_denegadas{this, "chk_denegadas"};
    ui::CheckBox chk_ajustes{this, "chk_ajustes"};
    ui::CheckBox chk_canceladas{this, "chk_canceladas"};
    ui::CheckBox chk_devolvidas{this, "chk_devolvidas"};
    ui::CheckBox chk_saidas{this, "chk_saidas"};
    ui::CommandButton ubImprimir{this, "ubImprimir"};
    ui::CommandButton ubSair{this, "ubSair"};

    // The request of the screen's prints (made at the first use).
    std::shared_ptr<dtoTelaListMovSaidas> Requisicao();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void cbo_tiporelatorio_Click();
    void cbo_tipodocumento_Click();
    // False when a value could not be read (reported): nothing prints.
    bool PreencheDtoTela();
    void Imprimir();
    std::shared_ptr<cCtrlListagemNotasSaidas> Controlador();

    std::shared_ptr<dtoTelaListMovSaidas> dto_;
    std::shared_ptr<cCtrlListagemNotasSaidas> controlador_;
};
