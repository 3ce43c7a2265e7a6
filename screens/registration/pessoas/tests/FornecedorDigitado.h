#pragma once
// A new legal-person supplier typed as the user types it, from Inserir on
// up to the district: the supplier screen's tests go on from there.
#include <screens/registration/pessoas/cadastro_fornecedor.h>

#include <ui/Input.h>

#include <string>

namespace fornecedor_digitado {

inline void AteOBairro(cadastro_fornecedor& t, const std::string& cnpj, const std::string& nome) {
    ui::user::Click(t.ubInserir);
    ui::user::ChooseItem(t.cbo_tipo_cliente, "2 - Jurídica");
    ui::user::Type(t.msk_cgc, cnpj);
    ui::user::Type(t.txt_razao_social, nome);
    ui::user::Type(t.txt_endereco, "rua das flores, 10");
    ui::user::Type(t.txt_bairro, "centro");
}

}  // namespace fornecedor_digitado
