#pragma once
// An optional argument passed by reference. Given a variable, the member
// reads and writes the caller's variable; left out, the member works on a
// value of its own that starts as the type's empty value (no object, 0,
// empty text, Empty), so no member has to test for the argument before it
// uses it. Informado() tells the two apart where a member must.
//
//     virtual bool ConsultaCliente(bool bolApenasCRUD,
//                                  RefOpcional<std::shared_ptr<cDPCliente>> DPCliente = {}, ...);
//
//     tela->ConsultaCliente(true, cliente);   // the member may replace cliente
//     tela->ConsultaCliente(true);            // DPCliente() is no object
//
//     bool ConsultaCliente(bool, RefOpcional<std::shared_ptr<cDPCliente>> DPCliente, ...) override {
//         DPCliente() = escolhido;              // the caller's variable, or the member's own
//     }
//
// Only a variable of exactly the argument's type binds to it: an int16_t
// does not silently become a temporary int32_t whose change nobody sees.

template <class T>
class RefOpcional {
public:
    RefOpcional() : ref_(&proprio_) {}
    RefOpcional(T& variavel) : ref_(&variavel), informado_(true) {}
    // Passed on to another member: the same variable, or a fresh value of
    // its own when the caller left it out.
    RefOpcional(const RefOpcional& outro)
        : proprio_(outro.proprio_), ref_(outro.informado_ ? outro.ref_ : &proprio_), informado_(outro.informado_) {}
    RefOpcional& operator=(const RefOpcional&) = delete;

    T& operator()() const { return *ref_; }
    T& operator*() const { return *ref_; }
    bool Informado() const { return informado_; }

private:
    T proprio_{};
    T* ref_;
    bool informado_ = false;
};
