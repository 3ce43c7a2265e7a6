#pragma once
// One receivable of the mass change and mass delete of receivables.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

class dtoAlteraFinanceiro : public rt::Object {
public:
    std::string NumeroDuplicata;
    int32_t Identificador = 0;  // the title's document number
    int32_t TipoDocumento = 0;
    std::string NomeDocumento;
    int32_t Portador = 0;
    std::string NomePortador;
    rt::Date DataVencimento;
    rt::Currency ValorVencimento;
    // The open balance and the extended due date as the row shows them: a
    // change of another field keeps a partly paid or extended title's own.
    rt::Currency Saldo;
    rt::Date DataProrrogado;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    // The title's company, and its balance and extension as the search read
    // them from the database: the change and the deletion hold only while
    // they still are, so a payment booked after the search is neither undone
    // nor deleted with its title.
    int32_t Empresa = 0;
    rt::Currency SaldoLido;
    rt::Date DataProrrogadoLida;
    // Which fields the change touched. A field it did not touch is not
    // written, so the title keeps it as stored (its four-decimal value and
    // balance, a document name or type the registry no longer gives); every
    // one by default, as when a whole row is saved.
    bool AlteraTipoDocumento = true;
    bool AlteraPortador = true;
    bool AlteraVencimento = true;  // the due date and the extension
    bool AlteraValor = true;       // the value and the balance
    bool AlteraNumeroDuplicata = true;
};
